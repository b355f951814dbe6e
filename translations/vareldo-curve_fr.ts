<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error interrupted the last action.</source>
        <translation>Une erreur inattendue a interrompu la dernière action.</translation>
    </message>
    <message>
        <source>the overall colour</source>
        <translation>de la couleur globale</translation>
    </message>
    <message>
        <source>the wavelength of the maximum and the total power</source>
        <translation>de la longueur d&apos;onde du maximum et de la puissance rayonnée</translation>
    </message>
    <message>
        <source>the wavelength of the maximum</source>
        <translation>de la longueur d&apos;onde du maximum</translation>
    </message>
    <message>
        <source>the total power</source>
        <translation>de la puissance rayonnée</translation>
    </message>
    <message>
        <source>the curve scale</source>
        <translation>de l&apos;échelle de la courbe</translation>
    </message>
    <message>
        <source>the axis labels</source>
        <translation>des valeurs de l&apos;axe</translation>
    </message>
    <message>
        <source>the curve</source>
        <translation>de la courbe</translation>
    </message>
    <message>
        <source>the visible share</source>
        <translation>de la part visible</translation>
    </message>
    <message>
        <source>the reference scale</source>
        <translation>de l&apos;échelle de référence</translation>
    </message>
    <message>
        <source>Floating-point invalid operation while computing %1 at %2 K.</source>
        <translation>Opération invalide en virgule flottante lors du calcul %1 à %2 K.</translation>
    </message>
    <message>
        <source>Floating-point division by zero while computing %1 at %2 K.</source>
        <translation>Division par zéro en virgule flottante lors du calcul %1 à %2 K.</translation>
    </message>
    <message>
        <source>Floating-point overflow while computing %1 at %2 K.</source>
        <translation>Dépassement de capacité en virgule flottante lors du calcul %1 à %2 K.</translation>
    </message>
    <message>
        <source>a kept curve</source>
        <translation>d&apos;une courbe gardée</translation>
    </message>
    <message>
        <source>the table of values</source>
        <translation>du tableau des valeurs</translation>
    </message>
    <message>
        <source>the readout</source>
        <translation>de la valeur lue</translation>
    </message>
</context>
<context>
    <name>AxisCaption</name>
    <message>
        <source>Spectral Radiance</source>
        <extracomment>The quantity on the vertical axis: the spectral exitance, in W·m⁻³ (the English words are kept for the English picture). A line break sets the caption on two lines.</extracomment>
        <translation>Exitance spectrale</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>invalid temperature &apos;%1&apos;: give a whole number of kelvin from %2 to %3.</source>
        <translation>température invalide « %1 » : donner un nombre entier de kelvins de %2 à %3.</translation>
    </message>
    <message>
        <source>invalid scaling &apos;%1&apos;: give auto or fixed.</source>
        <translation>échelle invalide « %1 » : donner auto ou fixed.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv both name &apos;%1&apos;: give two different files.</source>
        <translation>--export-png et --export-csv nomment tous deux « %1 » : donner deux fichiers différents.</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --export-png or --export-csv to work without one.</source>
        <translation>%1 : aucun affichage où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; utiliser --export-png ou --export-csv pour travailler sans.</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: %3</source>
        <translation>%1 : impossible d&apos;écrire « %2 » : %3</translation>
    </message>
    <message>
        <source>argument &apos;%1&apos; is not valid text in the system&apos;s encoding; give names that are.</source>
        <translation>l&apos;argument &apos;%1&apos; n&apos;est pas un texte valide dans l&apos;encodage du système ; donner des noms qui le sont.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv cannot both write to standard output (&apos;-&apos;): give a file name to one of them.</source>
        <translation>--export-png et --export-csv ne peuvent pas écrire tous deux sur la sortie standard (&apos;-&apos;) : donner un nom de fichier à l&apos;un des deux.</translation>
    </message>
    <message>
        <source>%1: no display could be opened for the window; use --export-png or --export-csv to work without one.</source>
        <translation>%1 : aucun affichage n&apos;a pu être ouvert pour la fenêtre ; utiliser --export-png ou --export-csv pour travailler sans.</translation>
    </message>
    <message>
        <source>%1; written all the same: &apos;%2&apos;</source>
        <translation>%1 ; écrit malgré tout : &apos;%2&apos;</translation>
    </message>
    <message>
        <source>its contents could not be made</source>
        <translation>son contenu n&apos;a pas pu être produit</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; the values are then not printed.
</source>
        <translation>Un FICHIER - désigne la sortie standard ; les valeurs ne sont alors pas affichées.
</translation>
    </message>
    <message>
        <source>invalid CSV style &apos;%1&apos;: give plain or locale.</source>
        <translation>forme de CSV invalide &apos;%1&apos; : donnez plain ou locale.</translation>
    </message>
    <message>
        <source>--csv-style chooses the form of --export-csv&apos;s file: give both.</source>
        <translation>--csv-style choisit la forme du fichier de --export-csv : donnez les deux.</translation>
    </message>
    <message>
        <source>Shows the spectral exitance of a black body over wavelength, its maximum, its total power, the visible share and the colour in which it glows.
</source>
        <translation>Montre l&apos;exitance spectrale d&apos;un corps noir en fonction de la longueur d&apos;onde, son maximum, sa puissance totale, la part visible et la couleur dans laquelle il brille.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options :
</translation>
    </message>
    <message>
        <source>  --temperature K       start at K kelvin, a whole number from %1 to %2 (default %3)
</source>
        <translation>  --temperature K         commencer à K kelvins, un nombre entier de %1 à %2 (par défaut %3)
</translation>
    </message>
    <message>
        <source>  --scaling auto|fixed  automatic scaling, or the fixed scale of the 5800 K curve (default auto)
</source>
        <translation>  --scaling auto|fixed    échelle automatique, ou l&apos;échelle fixe de la courbe à 5800 K (par défaut auto)
</translation>
    </message>
    <message>
        <source>  --export-png FILE     write the plot picture to FILE (PNG), open no window
</source>
        <translation>  --export-png FICHIER    écrire l&apos;image de la courbe dans FICHIER (PNG), sans ouvrir de fenêtre
</translation>
    </message>
    <message>
        <source>  --export-csv FILE     write the curve&apos;s values to FILE (CSV), open no window
</source>
        <translation>  --export-csv FICHIER    écrire les valeurs de la courbe dans FICHIER (CSV), sans ouvrir de fenêtre
</translation>
    </message>
    <message>
        <source>  --csv-style plain|locale
                        the values with commas and a decimal point (default), or as the spreadsheets of the user&apos;s region read them
</source>
        <translation>  --csv-style plain|locale
                          les valeurs avec des virgules et un point décimal (par défaut), ou comme les lisent les tableurs de la région de l&apos;utilisateur
</translation>
    </message>
    <message>
        <source>  -h, --help            show this help and exit
</source>
        <translation>  -h, --help              afficher cette aide et quitter
</translation>
    </message>
    <message>
        <source>  -v, --version         show the version and exit
</source>
        <translation>  -v, --version           afficher la version et quitter
</translation>
    </message>
    <message>
        <source>With --export-png or --export-csv no display is needed: the program writes the files, prints the displayed values as name=value lines and exits.
</source>
        <translation>Avec --export-png ou --export-csv, aucun affichage n&apos;est nécessaire : le programme écrit les fichiers, imprime les valeurs affichées en lignes nom=valeur et se termine.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes options and one lesson file (.%2) only (see --help).</source>
        <translation>argument inattendu « %1 » : le programme n&apos;accepte que des options et un fichier de leçon (.%2) (voir --help).</translation>
    </message>
    <message>
        <source>a lesson sets the temperature and the scaling: give either the lesson or --temperature and --scaling.</source>
        <translation>une leçon fixe la température et l&apos;échelle : donnez soit la leçon, soit --temperature et --scaling.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [LESSON.vcurve]
</source>
        <translation>Usage : %1 [OPTION]... [LEÇON.vcurve]
</translation>
    </message>
    <message>
        <source>  --lesson FILE         open the lesson FILE (.vcurve): its temperature, scaling, kept curves and plot position, in the window or in the exports; the same as giving FILE alone
</source>
        <translation>  --lesson FICHIER        ouvrir la leçon FICHIER (.vcurve) : sa température, son échelle, ses courbes gardées et la position du graphique, dans la fenêtre ou dans les exports ; comme donner FICHIER seul
</translation>
    </message>
    <message>
        <source>--with-axes adds the axes to --export-png&apos;s picture: give both.</source>
        <translation>--with-axes ajoute les axes à l&apos;image de --export-png : donnez les deux.</translation>
    </message>
    <message>
        <source>  --with-axes           the picture with the axes, their values and the temperature, as the window shows them
</source>
        <translation>  --with-axes             l&apos;image avec les axes, leurs valeurs et la température, comme la fenêtre les montre
</translation>
    </message>
    <message>
        <source>--projector is a way to show the window, and an export opens none: give one or the other.</source>
        <translation>--projector est une façon de montrer la fenêtre, et un export n&apos;en ouvre aucune : donnez l&apos;un ou l&apos;autre.</translation>
    </message>
    <message>
        <source>  --projector           open the window in its projector view, scaled to fill the screen (F11 leaves it)
</source>
        <translation>  --projector             ouvrir la fenêtre en vue projecteur, agrandie à tout l&apos;écran (F11 la quitte)
</translation>
    </message>
    <message>
        <source>invalid band &apos;%1&apos;: give FROM:TO in whole nanometres, %2 ≤ FROM &lt; TO ≤ %3.</source>
        <translation>bande invalide « %1 » : donnez DE:À en nanomètres entiers, %2 ≤ DE &lt; À ≤ %3.</translation>
    </message>
    <message>
        <source>  --band FROM:TO        also print the power radiated between FROM and TO nm and its share of the total, as the visible share is worked out; opens no window
</source>
        <translation>  --band DE:À             afficher aussi la puissance rayonnée entre DE et À nm et sa part du total, calculée comme la part visible ; n&apos;ouvre pas de fenêtre
</translation>
    </message>
    <message>
        <source>only one export can write to standard output (&apos;-&apos;): give file names to the others.</source>
        <translation>une seule exportation peut écrire sur la sortie standard (« - ») : donnez des noms de fichier aux autres.</translation>
    </message>
    <message>
        <source>two exports name &apos;%1&apos;: give different files.</source>
        <translation>deux exportations nomment « %1 » : donnez des fichiers différents.</translation>
    </message>
    <message>
        <source>  --export-sound FILE   write the curve as sound to FILE (WAV): a three-second tone whose pitch follows the curve from 10 nm to 5000 nm; opens no window
</source>
        <translation>  --export-sound FICHIER  écrire la courbe en son dans FICHIER (WAV) : un son de trois secondes dont la hauteur suit la courbe de 10 nm à 5000 nm ; n&apos;ouvre pas de fenêtre
</translation>
    </message>
    <message>
        <source>%1 Allowed: --temperature K, --scaling auto|fixed, --export-png FILE, --export-csv FILE, --csv-style plain|locale, --with-axes, --log-scale, --lesson FILE, --projector, --band FROM:TO, --export-sound FILE, --help, --version.</source>
        <translation>%1 Autorisé : --temperature K, --scaling auto|fixed, --export-png FICHIER, --export-csv FICHIER, --csv-style plain|locale, --with-axes, --log-scale, --lesson FICHIER, --projector, --band DE:À, --export-sound FICHIER, --help, --version.</translation>
    </message>
    <message>
        <source>--log-scale draws --export-png&apos;s picture on a logarithmic axis: give both.</source>
        <translation>--log-scale trace l'image de --export-png sur un axe logarithmique : donnez les deux.</translation>
    </message>
    <message>
        <source>  --log-scale           the picture and the axis values in the logarithmic view: six decades of spectral exitance
</source>
        <translation>  --log-scale             l'image et les valeurs de l'axe dans la vue logarithmique : six décades d'exitance spectrale
</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>it changed while it was being written</source>
        <translation>il a changé pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is neither a regular file nor a device</source>
        <translation>ce n&apos;est ni un fichier ordinaire ni un périphérique</translation>
    </message>
</context>
<context>
    <name>InfoSheet</name>
    <message>
        <source>share</source>
        <comment>the visible share in the formula</comment>
        <translation>part</translation>
    </message>
    <message>
        <source>Black-body radiation</source>
        <translation>Rayonnement du corps noir</translation>
    </message>
    <message>
        <source>A black body absorbs all radiation that falls on it. Heated, it glows with a spectrum that depends on its temperature alone.</source>
        <translation>Un corps noir absorbe tout le rayonnement qu&apos;il reçoit. Chauffé, il brille avec un spectre qui ne dépend que de sa température.</translation>
    </message>
    <message>
        <source>light bulb, 2500 K</source>
        <translation>ampoule, 2500 K</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>maximum near 7000 K</source>
        <translation>maximum vers 7000 K</translation>
    </message>
    <message>
        <source>spectral exitance: power radiated per m² of surface and per metre of wavelength, in W·m&lt;sup&gt;−3&lt;/sup&gt;</source>
        <translation>exitance spectrale&#xa0;: puissance rayonnée par m² de surface et par mètre de longueur d&apos;onde, en W·m&lt;sup&gt;−3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>wavelength, in m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</source>
        <translation>longueur d&apos;onde, en m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</translation>
    </message>
    <message>
        <source>absolute temperature, in K</source>
        <translation>température absolue, en K</translation>
    </message>
    <message>
        <source>Planck constant, 6.626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</source>
        <translation>constante de Planck, 6,626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</translation>
    </message>
    <message>
        <source>speed of light, 2.998·10&lt;sup&gt;8&lt;/sup&gt; m/s</source>
        <translation>vitesse de la lumière, 2,998·10&lt;sup&gt;8&lt;/sup&gt; m/s</translation>
    </message>
    <message>
        <source>Boltzmann constant, 1.381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</source>
        <translation>constante de Boltzmann, 1,381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</translation>
    </message>
    <message>
        <source>base of the natural logarithm, 2.718…</source>
        <translation>base du logarithme népérien, 2,718…</translation>
    </message>
    <message>
        <source>Planck&apos;s law: the curve</source>
        <translation>Loi de Planck&#xa0;: la courbe</translation>
    </message>
    <message>
        <source>At short wavelengths the exponential makes the curve drop steeply to zero; at long wavelengths it falls slowly, roughly as %1/%2&lt;sup&gt;4&lt;/sup&gt;. The vertical axis counts in units of the peak of the 5800 K curve, about 8.4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</source>
        <translation>Aux courtes longueurs d&apos;onde, l&apos;exponentielle fait chuter la courbe brutalement vers zéro&#xa0;; aux grandes, elle décroît lentement, à peu près comme %1/%2&lt;sup&gt;4&lt;/sup&gt;. L&apos;axe vertical compte en unités du maximum de la courbe à 5800 K, environ 8,4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>Wien&apos;s displacement law: the peak</source>
        <translation>Loi du déplacement de Wien&#xa0;: le maximum</translation>
    </message>
    <message>
        <source>%1 = 2.8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. The hotter the body, the shorter the wavelength of the peak: 2898 nm at 1000 K (infrared), 500 nm at 5800 K (the Sun), 97 nm at 30000 K (ultraviolet).</source>
        <translation>%1 = 2,8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. Plus le corps est chaud, plus la longueur d&apos;onde du maximum est courte&#xa0;: 2898 nm à 1000 K (infrarouge), 500 nm à 5800 K (le Soleil), 97 nm à 30000 K (ultraviolet).</translation>
    </message>
    <message>
        <source>Stefan–Boltzmann law: the total power</source>
        <translation>Loi de Stefan-Boltzmann&#xa0;: la puissance totale</translation>
    </message>
    <message>
        <source>%1 = 5.67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. The area under the curve is the total power per m². It grows as %2&lt;sup&gt;4&lt;/sup&gt;: twice the temperature, sixteen times the power (64.2 MW/m² at 5800 K).</source>
        <translation>%1 = 5,67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. L&apos;aire sous la courbe est la puissance totale par m². Elle croît comme %2&lt;sup&gt;4&lt;/sup&gt;&#xa0;: température doublée, puissance seize fois plus grande (64,2 MW/m² à 5800 K).</translation>
    </message>
    <message>
        <source>The visible share</source>
        <translation>La part visible</translation>
    </message>
    <message>
        <source>The band the eye sees, %1 to %2, spans less than a factor of two in wavelength, but the curve is broad and lopsided: a quarter of its power lies below %3&lt;sub&gt;max&lt;/sub&gt;, three quarters above. So the share peaks, at about 47 %, when %3&lt;sub&gt;max&lt;/sub&gt; nears the blue end of the band (414 nm at 7000 K), not at the Sun&apos;s 5800 K; hotter still, the power moves on into the ultraviolet.</source>
        <translation>Le domaine que voit l&apos;œil, de %1 à %2, couvre moins d&apos;un facteur deux en longueur d&apos;onde, mais la courbe est large et asymétrique&#xa0;: un quart de sa puissance se trouve sous %3&lt;sub&gt;max&lt;/sub&gt;, trois quarts au-dessus. La part visible culmine donc, vers 47 %, quand %3&lt;sub&gt;max&lt;/sub&gt; approche l&apos;extrémité bleue du domaine (414 nm à 7000 K), et non aux 5800 K du Soleil&#xa0;; plus chaud encore, la puissance passe dans l&apos;ultraviolet.</translation>
    </message>
    <message>
        <source>The colour circle</source>
        <translation>La couleur globale</translation>
    </message>
    <message>
        <source>How the glowing body looks: deep orange-red at 1000 K, white near 6500 K, pale blue at 30000 K. The colour is an estimate from formulas fitted to the temperature, not a colorimetric calculation. A screen shows only the colours inside its gamut, and the circle leaves out the brightness: a body at 1000 K glows far more dimly than shown, one at 30000 K far more glaringly.</source>
        <translation>L&apos;aspect du corps incandescent&#xa0;: rouge orangé sombre à 1000 K, blanc vers 6500 K, bleu pâle à 30000 K. La couleur est estimée par des formules ajustées à la température, pas par un calcul colorimétrique. Un écran ne montre que les couleurs de son gamut, et le disque ignore la luminosité&#xa0;: un corps à 1000 K brille bien plus faiblement qu&apos;affiché, un corps à 30000 K de façon bien plus éblouissante.</translation>
    </message>
    <message>
        <source>Automatic or fixed scaling</source>
        <translation>Échelle automatique ou fixe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic on&lt;/b&gt;: every curve&apos;s peak reaches the same height; compare the shapes and the peak positions at a glance.</source>
        <translation>&lt;b&gt;Automatique oui&lt;/b&gt;&#xa0;: le maximum de chaque courbe atteint la même hauteur&#xa0;; on compare d&apos;un coup d&apos;œil les formes et les positions des maxima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic off&lt;/b&gt;: all curves share the scale of the 5800 K curve, so you see how strongly the exitance grows with the temperature: the peak as %1&lt;sup&gt;5&lt;/sup&gt;, the area as %1&lt;sup&gt;4&lt;/sup&gt;. At 3040 K the curve stays low; hotter curves soon rise beyond the top of the picture.</source>
        <translation>&lt;b&gt;Automatique non&lt;/b&gt;&#xa0;: toutes les courbes ont l&apos;échelle de la courbe à 5800 K&#xa0;; on voit combien l&apos;exitance croît avec la température&#xa0;: le maximum comme %1&lt;sup&gt;5&lt;/sup&gt;, l&apos;aire comme %1&lt;sup&gt;4&lt;/sup&gt;. À 3040 K, la courbe reste basse&#xa0;; les courbes plus chaudes dépassent vite le haut de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Elle n&apos;a pas pu être lue : %1.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far more than a lesson needs.</source>
        <translation>Elle dépasse %1 Kio, bien plus qu&apos;il n&apos;en faut pour une leçon.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>It is damaged at line %1: cut short, or not a lesson&apos;s JSON.</source>
        <translation>Elle est endommagée à la ligne %1 : tronquée, ou pas le JSON d&apos;une leçon.</translation>
    </message>
    <message>
        <source>It is not a lesson file of this program.</source>
        <translation>Ce n&apos;est pas un fichier de leçon de ce programme.</translation>
    </message>
    <message>
        <source>It was saved by a newer version of the program (lesson format %1; this version reads format %2).</source>
        <translation>Elle a été enregistrée par une version plus récente du programme (format de leçon %1 ; cette version lit le format %2).</translation>
    </message>
    <message>
        <source>Its field “%1” is missing.</source>
        <translation>Son champ « %1 » manque.</translation>
    </message>
    <message>
        <source>Its field “%1” is unknown to this version of the program.</source>
        <translation>Son champ « %1 » est inconnu de cette version du programme.</translation>
    </message>
    <message>
        <source>Its field “%1” has a value the program does not allow.</source>
        <translation>Son champ « %1 » a une valeur que le programme n&apos;autorise pas.</translation>
    </message>
    <message>
        <source>The lesson “%1” was not opened. %2 Nothing was changed.</source>
        <translation>La leçon « %1 » n&apos;a pas été ouverte. %2 Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Vareldo Curve</source>
        <translation>Vareldo Curve</translation>
    </message>
    <message>
        <source>Black-Body Radiation Viewer</source>
        <translation>Visualiseur du rayonnement du corps noir</translation>
    </message>
    <message>
        <source>Explore black-body radiation and its colour</source>
        <translation>Explorer le rayonnement du corps noir et sa couleur</translation>
    </message>
    <message>
        <source>Vareldo Curve shows how the radiation of a black body changes with its temperature. For any temperature from 1000 K to 30000 K it draws the spectral exitance from 10 nm to 5000 nm over a picture of the spectrum, and beside the curve it gives the wavelength of the maximum (Wien&apos;s displacement law), the total radiated power (Stefan–Boltzmann law), the share of that power that falls into the visible band from 380 nm to 750 nm, and the colour in which the body glows.</source>
        <translation>Vareldo Curve montre comment le rayonnement d&apos;un corps noir change avec sa température. Pour toute température de 1000 K à 30000 K, il trace l&apos;exitance spectrale de 10 nm à 5000 nm sur une image du spectre et donne, à côté de la courbe, la longueur d&apos;onde du maximum (loi du déplacement de Wien), la puissance rayonnée totale (loi de Stefan-Boltzmann), la part de cette puissance qui tombe dans le domaine visible de 380 nm à 750 nm et la couleur dans laquelle le corps brille.</translation>
    </message>
    <message>
        <source>In class or on their own, teachers and students can:</source>
        <translation>En classe ou seuls, enseignants et élèves peuvent :</translation>
    </message>
    <message>
        <source>step the temperature by 10 K, 100 K or 1000 K and watch the maximum move to shorter wavelengths and the colour turn from deep red through white to blue as the body gets hotter</source>
        <translation>faire varier la température par pas de 10 K, 100 K ou 1000 K et voir le maximum se déplacer vers les courtes longueurs d&apos;onde et la couleur passer du rouge sombre au bleu en passant par le blanc à mesure que le corps chauffe</translation>
    </message>
    <message>
        <source>jump to the Sun, Proxima Centauri, Regulus or a light bulb and compare their spectra, powers and colours</source>
        <translation>passer au Soleil, à Proxima Centauri, à Régulus ou à une ampoule et comparer leurs spectres, puissances et couleurs</translation>
    </message>
    <message>
        <source>switch automatic scaling off to draw every curve on the scale of the Sun&apos;s and see how steeply the radiated power grows with temperature</source>
        <translation>désactiver l&apos;échelle automatique pour tracer chaque courbe à l&apos;échelle de celle du Soleil et voir avec quelle rapidité la puissance rayonnée croît avec la température</translation>
    </message>
    <message>
        <source>see why a light bulb sends most of its power out as infrared, and open the information panel for a chart of the visible share over the whole temperature range</source>
        <translation>comprendre pourquoi une ampoule émet l&apos;essentiel de sa puissance dans l&apos;infrarouge, et ouvrir la page d&apos;information pour un graphique de la part visible sur toute la plage de températures</translation>
    </message>
    <message>
        <source>The curve at 5800 K, about the temperature of the Sun&apos;s surface, with its maximum, total power, visible share and colour</source>
        <translation>La courbe à 5800 K, environ la température de la surface du Soleil, avec son maximum, sa puissance rayonnée, sa part visible et sa couleur</translation>
    </message>
    <message>
        <source>black body;blackbody;radiation;spectrum;wavelength;temperature;Planck;Wien;Stefan-Boltzmann;colour;color;infrared;star</source>
        <translation>corps noir;rayonnement;rayonnement thermique;spectre;longueur d&apos;onde;température;Planck;Wien;Stefan-Boltzmann;couleur;infrarouge;étoile</translation>
    </message>
    <message>
        <source>The program needs no network and keeps no settings; it writes files only when asked to save the picture or the values.</source>
        <translation>Le programme n&apos;a pas besoin de réseau et ne conserve aucun réglage ; il n&apos;écrit de fichiers que sur demande, pour enregistrer l&apos;image ou les valeurs.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Vareldo Curve has ended.</source>
        <translation>Vareldo Curve est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ignored in the address: %1. The default is shown instead.</source>
        <extracomment>A notice under the window; %1 lists the refused parts of the page&apos;s address.</extracomment>
        <translation>Ignoré dans l’adresse : %1. La valeur par défaut est affichée à la place.</translation>
    </message>
    <message>
        <source>temperature (%1 to %2 K)</source>
        <extracomment>&quot;temperature&quot; is the address&apos;s parameter name and stays as it is.</extracomment>
        <translation>temperature (de %1 à %2 K)</translation>
    </message>
    <message>
        <source>scaling (auto or fixed)</source>
        <extracomment>&quot;scaling&quot;, &quot;auto&quot; and &quot;fixed&quot; are the address&apos;s words and stay as they are.</extracomment>
        <translation>scaling (auto ou fixed)</translation>
    </message>
    <message>
        <source>lang (%1)</source>
        <extracomment>&quot;lang&quot; is the address&apos;s parameter name; %1 lists the languages.</extracomment>
        <translation>lang (%1)</translation>
    </message>
    <message>
        <source>Save values for this region&apos;s spreadsheets…</source>
        <extracomment>The plot&apos;s menu: the values as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Enregistrer les valeurs pour les tableurs de cette région…</translation>
    </message>
    <message>
        <source>kept (up to %1 temperatures from %2 to %3 K, each once)</source>
        <extracomment>&quot;kept&quot; is the address&apos;s parameter name; %1 is how many, %2 and %3 the range&apos;s ends.</extracomment>
        <translation>kept (jusqu’à %1 températures de %2 à %3 K, chacune une fois)</translation>
    </message>
    <message>
        <source>scroll (%1 to %2)</source>
        <extracomment>&quot;scroll&quot; is the address&apos;s parameter name; %1 and %2 are the range&apos;s ends.</extracomment>
        <translation>scroll (de %1 à %2)</translation>
    </message>
    <message>
        <source>Copy link to this view</source>
        <extracomment>The plot&apos;s menu: the page&apos;s address with its state, for a lesson link.</extracomment>
        <translation>Copier le lien vers cette vue</translation>
    </message>
    <message>
        <source>Link to this view, copied: %1</source>
        <extracomment>A notice under the window; %1 is the address.</extracomment>
        <translation>Lien vers cette vue, copié : %1</translation>
    </message>
    <message>
        <source>Link to this view: %1</source>
        <extracomment>A notice under the window where the browser lets nothing be copied; %1 is the address.</extracomment>
        <translation>Lien vers cette vue : %1</translation>
    </message>
    <message>
        <source>Save picture with the axes…</source>
        <extracomment>The plot&apos;s menu: the plot picture with the axes and the temperature around it.</extracomment>
        <translation>Enregistrer l’image avec les axes…</translation>
    </message>
    <message>
        <source>Save table for this region&apos;s spreadsheets…</source>
        <extracomment>The trials&apos; window: the table as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Enregistrer le tableau pour les tableurs de cette région…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PlotBackground</name>
    <message>
        <source>Wavelength</source>
        <extracomment>The caption of the horizontal axis, under the plot; the generator narrows and shrinks it to its box, but a shorter wording reads better.</extracomment>
        <translation>Longueur d&apos;onde</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vareldo Curve team</source>
        <translation>Équipe Vareldo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>wavelength</source>
        <extracomment>&quot;wavelength&quot; and &quot;of the maximum&quot; are one caption on two lines; the words may move between the lines.</extracomment>
        <translation>longueur</translation>
    </message>
    <message>
        <source>of the maximum</source>
        <translation>d&apos;onde du max.</translation>
    </message>
    <message>
        <source>total radiated power</source>
        <translation>puissance rayonnée</translation>
    </message>
    <message>
        <source>in the visible part </source>
        <extracomment>&quot;in the visible part &quot; and &quot;of the spectrum&quot; are one caption on two lines.</extracomment>
        <translation>part dans le </translation>
    </message>
    <message>
        <source>of the spectrum</source>
        <translation>spectre visible</translation>
    </message>
    <message>
        <source>overall color</source>
        <translation>couleur globale</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <source>step size</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>&quot;automatic&quot; and &quot;scaling&quot; are one caption on two lines; the words may change places.</extracomment>
        <translation>échelle</translation>
    </message>
    <message>
        <source>scaling</source>
        <translation>autom.</translation>
    </message>
    <message>
        <source>on</source>
        <comment>automatic scaling</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <comment>automatic scaling</comment>
        <translation>non</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Proxima Centauri</source>
        <translation>Proxima Centauri</translation>
    </message>
    <message>
        <source>Regulus</source>
        <translation>Régulus</translation>
    </message>
    <message>
        <source>Light Bulb</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Up and down arrows change the temperature by the step size</source>
        <translation>Les flèches haut et bas changent la température du pas choisi</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Température en kelvins</translation>
    </message>
    <message>
        <source>Step size 10 K</source>
        <translation>Pas de 10 K</translation>
    </message>
    <message>
        <source>Step size 100 K</source>
        <translation>Pas de 100 K</translation>
    </message>
    <message>
        <source>Step size 1000 K</source>
        <translation>Pas de 1000 K</translation>
    </message>
    <message>
        <source>Automatic scaling on</source>
        <translation>Échelle automatique activée</translation>
    </message>
    <message>
        <source>Every curve&apos;s maximum reaches the top of the axis</source>
        <translation>Le maximum de chaque courbe atteint le haut de l&apos;axe</translation>
    </message>
    <message>
        <source>Automatic scaling off</source>
        <translation>Échelle automatique désactivée</translation>
    </message>
    <message>
        <source>All curves share the scale of the 5800 K curve</source>
        <translation>Toutes les courbes ont l&apos;échelle de la courbe à 5800 K</translation>
    </message>
    <message>
        <source>Sun, 5800 K</source>
        <translation>Soleil, 5800 K</translation>
    </message>
    <message>
        <source>Proxima Centauri, 3040 K</source>
        <translation>Proxima Centauri, 3040 K</translation>
    </message>
    <message>
        <source>Regulus, 13000 K</source>
        <translation>Régulus, 13000 K</translation>
    </message>
    <message>
        <source>Light bulb, 2500 K</source>
        <translation>Ampoule, 2500 K</translation>
    </message>
    <message>
        <source>Wavelength of the maximum</source>
        <translation>Longueur d&apos;onde du maximum</translation>
    </message>
    <message>
        <source>Wavelength of the maximum in nanometres</source>
        <translation>Longueur d&apos;onde du maximum en nanomètres</translation>
    </message>
    <message>
        <source>Total radiated power</source>
        <translation>Puissance rayonnée</translation>
    </message>
    <message>
        <source>Total radiated power in megawatts per square metre</source>
        <translation>Puissance rayonnée en mégawatts par mètre carré</translation>
    </message>
    <message>
        <source>Visible share</source>
        <translation>Part visible</translation>
    </message>
    <message>
        <source>Share of the total power radiated between 380 nm and 750 nm, in percent</source>
        <translation>Part de la puissance totale rayonnée entre 380 nm et 750 nm, en pourcentage</translation>
    </message>
    <message>
        <source>Overall colour</source>
        <translation>Couleur globale</translation>
    </message>
    <message>
        <source>Spectral exitance curve</source>
        <translation>Courbe de l&apos;exitance spectrale</translation>
    </message>
    <message>
        <source>The curve over wavelength from 10 nm to 5000 nm, the visible spectrum under it</source>
        <translation>La courbe en fonction de la longueur d&apos;onde de 10 nm à 5000 nm, avec le spectre visible en dessous</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve</source>
        <translation>Affiche une page sur la physique de la courbe</translation>
    </message>
    <message>
        <source>Close the information</source>
        <translation>Fermer l&apos;information</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3 (%4)</source>
        <translation>Rouge %1, vert %2, bleu %3 (%4)</translation>
    </message>
    <message>
        <source>Raises or lowers the temperature of the black body by the step size.
With the temperature field focused: Up/Down keys or the mouse wheel.</source>
        <translation>Augmente ou diminue la température du corps noir du pas choisi.
Dans le champ de température : flèches haut/bas ou molette de la souris.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 10 K.</source>
        <translation>Chaque pas des flèches ou des touches Haut/Bas change la température de 10 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 100 K.</source>
        <translation>Chaque pas des flèches ou des touches Haut/Bas change la température de 100 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 1000 K.</source>
        <translation>Chaque pas des flèches ou des touches Haut/Bas change la température de 1000 K.</translation>
    </message>
    <message>
        <source>Automatic scaling: every curve is stretched so that its maximum reaches the
top of the axis, which makes the shapes of the curves easy to compare.</source>
        <translation>Échelle automatique : chaque courbe est étirée pour que son maximum atteigne
le haut de l&apos;axe, ce qui rend les formes des courbes faciles à comparer.</translation>
    </message>
    <message>
        <source>Fixed scaling: all curves share the scale of the 5800 K curve, so their
heights compare directly; hotter curves rise far out of the picture.</source>
        <translation>Échelle fixe : toutes les courbes ont l&apos;échelle de la courbe à 5800 K, leurs
hauteurs se comparent directement ; les courbes plus chaudes sortent largement de l&apos;image.</translation>
    </message>
    <message>
        <source>5800 K: the surface of the Sun, which shines brightest in green-blue light.</source>
        <translation>5800 K : la surface du Soleil, qui brille le plus dans la lumière vert-bleu.</translation>
    </message>
    <message>
        <source>3040 K: the surface of Proxima Centauri, a cool red dwarf and the star
nearest to the Sun.</source>
        <translation>3040 K : la surface de Proxima Centauri, une naine rouge froide et
l&apos;étoile la plus proche du Soleil.</translation>
    </message>
    <message>
        <source>13000 K: the surface of Regulus, a hot blue-white star.</source>
        <translation>13000 K : la surface de Régulus, une étoile chaude bleu-blanc.</translation>
    </message>
    <message>
        <source>2500 K: the glowing filament of an incandescent light bulb.</source>
        <translation>2500 K : le filament incandescent d&apos;une ampoule à incandescence.</translation>
    </message>
    <message>
        <source>Wavelength at which the body radiates most, in nanometres (nm).
Wien&apos;s displacement law: maximum wavelength = 2.8978 mm·K ÷ temperature.</source>
        <translation>Longueur d&apos;onde à laquelle le corps rayonne le plus, en nanomètres (nm).
Loi du déplacement de Wien : longueur d&apos;onde du maximum = 2,8978 mm·K ÷ température.</translation>
    </message>
    <message>
        <source>Power radiated by each square metre of the surface, over all wavelengths,
in megawatts per square metre (MW/m²).
Stefan–Boltzmann law: power = 5.67 × 10⁻⁸ W/(m²·K⁴) × temperature⁴.</source>
        <translation>Puissance rayonnée par chaque mètre carré de la surface, sur toutes les longueurs
d&apos;onde, en mégawatts par mètre carré (MW/m²).
Loi de Stefan-Boltzmann : puissance = 5,67 × 10⁻⁸ W/(m²·K⁴) × température⁴.</translation>
    </message>
    <message>
        <source>Share of the total radiated power that falls into the visible band,
from 380 nm (violet) to 750 nm (red), in percent (%).</source>
        <translation>Part de la puissance totale rayonnée qui tombe dans le domaine visible,
de 380 nm (violet) à 750 nm (rouge), en pourcentage (%).</translation>
    </message>
    <message>
        <source>Top value of the vertical axis: spectral exitance at the top tick, in units of the maximum at 5800 K</source>
        <translation>Valeur du haut de l&apos;axe vertical : exitance spectrale au repère du haut, en unités du maximum à 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the top tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitance spectrale au repère du haut, en multiple de la plus grande valeur
de la courbe à 5800 K.</translation>
    </message>
    <message>
        <source>Middle value of the vertical axis: spectral exitance at the middle tick, in units of the maximum at 5800 K</source>
        <translation>Valeur du milieu de l&apos;axe vertical : exitance spectrale au repère du milieu, en unités du maximum à 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the middle tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitance spectrale au repère du milieu, en multiple de la plus grande valeur
de la courbe à 5800 K.</translation>
    </message>
    <message>
        <source>The colour in which the body glows, estimated from its temperature by a fit.
It is an estimate: the colour seen also depends on the eye, the brightness
and the screen, and very cool bodies glow too faintly to be seen at all.</source>
        <translation>La couleur dans laquelle brille le corps, estimée à partir de sa température.
C&apos;est une estimation : la couleur perçue dépend aussi de l&apos;œil, de la luminosité
et de l&apos;écran, et les corps très froids brillent trop faiblement pour être vus.</translation>
    </message>
    <message>
        <source>Spectral exitance: the power radiated per square metre and per metre of
wavelength, from 10 nm to 5000 nm (Planck&apos;s law). The coloured band is the
visible spectrum. The scroll bar or the mouse wheel moves along it.</source>
        <translation>Exitance spectrale : la puissance rayonnée par mètre carré et par mètre de
longueur d&apos;onde, de 10 nm à 5000 nm (loi de Planck). La bande colorée est le
spectre visible. La barre de défilement ou la molette la parcourt.</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve.</source>
        <translation>Affiche une page sur la physique de la courbe.</translation>
    </message>
    <message>
        <source>Hides the information page again (Escape does the same).</source>
        <translation>Masque de nouveau la page d&apos;information (la touche Échap aussi).</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Temperature of the black body in kelvin (K), 1000 K to 30000 K.
Up/Down change it by the step size, Page Up/Page Down by 1000 K.
Type a whole number and press Enter to go to it at once.</source>
        <translation>Température du corps noir en kelvins (K), de 1000 K à 30000 K.
Haut/Bas la changent du pas choisi, Page précédente/Page suivante de 1000 K.
Tapez un nombre entier et appuyez sur Entrée pour y aller directement.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>ui::CurveExplorer</name>
    <message>
        <source>the maximum</source>
        <translation>le maximum</translation>
    </message>
    <message>
        <source>the start of the visible band</source>
        <translation>le début de la bande visible</translation>
    </message>
    <message>
        <source>the end of the visible band</source>
        <translation>la fin de la bande visible</translation>
    </message>
    <message>
        <source>the start of the marked band</source>
        <translation>le début de la bande marquée</translation>
    </message>
    <message>
        <source>the end of the marked band</source>
        <translation>la fin de la bande marquée</translation>
    </message>
    <message>
        <source>%1 nm, %2 W per square metre per nanometre, %3 % of the maximum</source>
        <translation>%1 nm, %2 watts par mètre carré et par nanomètre, %3 % du maximum</translation>
    </message>
    <message>
        <source>%1; here: %2</source>
        <extracomment>%1 is the position on the curve, %2 the landmarks there, such as &quot;the maximum&quot;.</extracomment>
        <translation>%1 ; ici : %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Band from %1 to %2 nm
%3 W/m²
%4 % of the total power</source>
        <translation>Bande de %1 à %2 nm
%3 W/m²
%4 % de la puissance totale</translation>
    </message>
    <message>
        <source>Cursor on the curve</source>
        <translation>Curseur sur la courbe</translation>
    </message>
    <message>
        <source>Start of the marked band</source>
        <translation>Début de la bande marquée</translation>
    </message>
    <message>
        <source>End of the marked band</source>
        <translation>Fin de la bande marquée</translation>
    </message>
    <message>
        <source>Power in the marked band</source>
        <translation>Puissance dans la bande marquée</translation>
    </message>
</context>
<context>
    <name>ui::CurvePlayer</name>
    <message>
        <source>No sound device can play the curve&apos;s sounds, so they stay silent. Everything else works as before.</source>
        <translation>Aucun périphérique audio ne peut jouer les sons de la courbe ; ils restent muets. Tout le reste fonctionne comme avant.</translation>
    </message>
</context>
<context>
    <name>ui::KeptCurvesOverlay</name>
    <message>
        <source>%1 K</source>
        <translation>%1 K</translation>
    </message>
</context>
<context>
    <name>ui::PlotTools</name>
    <message>
        <source>&amp;Keep this curve</source>
        <translation>&amp;Garder cette courbe</translation>
    </message>
    <message>
        <source>C&amp;lear kept curves</source>
        <translation>&amp;Effacer les courbes gardées</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Save &amp;values…</source>
        <translation>Enregistrer les &amp;valeurs…</translation>
    </message>
    <message>
        <source>Right-click for the curve menu:</source>
        <translation>Clic droit pour le menu de la courbe :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous « %1 » : %2. Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>The values could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Les valeurs n&apos;ont pas pu être enregistrées sous « %1 » : %2. Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Enregistrer les valeurs</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>F6 takes the keyboard to the plot: Left, Right, Home and End move along it.</source>
        <translation>F6 amène le clavier au graphique : Gauche, Droite, Début et Fin le parcourent.</translation>
    </message>
    <message>
        <source>CSV tables for this region&apos;s spreadsheets (*.csv)</source>
        <translation>Tableaux CSV pour les tableurs de cette région (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Open lesson…</source>
        <translation>&amp;Ouvrir une leçon…</translation>
    </message>
    <message>
        <source>Save less&amp;on…</source>
        <translation>Enregistrer la leço&amp;n…</translation>
    </message>
    <message>
        <source>The lesson could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>La leçon n&apos;a pas pu être enregistrée sous « %1 » : %2. Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Leçons (*.%1)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>PNG pictures with the axes (*.png)</source>
        <translation>Images PNG avec les axes (*.png)</translation>
    </message>
    <message>
        <source>&amp;Projector view</source>
        <translation>Vue &amp;projecteur</translation>
    </message>
    <message>
        <source>&amp;Record this trial</source>
        <translation>&amp;Noter cet essai</translation>
    </message>
    <message>
        <source>The trials could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Les essais n&apos;ont pas pu être enregistrés sous « %1 » : %2. Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>Save trials</source>
        <translation>Enregistrer les essais</translation>
    </message>
    <message>
        <source>&amp;Explore the curve</source>
        <translation>&amp;Explorer la courbe</translation>
    </message>
    <message>
        <source>Pl&amp;ay the curve</source>
        <translation>&amp;Jouer la courbe</translation>
    </message>
    <message>
        <source>&amp;Band markers</source>
        <translation>Marqueurs de &amp;bande</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic view</source>
        <translation>Vue lo&amp;garithmique</translation>
    </message>
</context>
<context>
    <name>ui::PlotView</name>
    <message>
        <source>The built-in plot picture is damaged: it has %1 × %2 pixels instead of %3 × %4. The curve cannot be drawn.</source>
        <translation>L&apos;image intégrée du graphique est endommagée : elle a %1 × %2 pixels au lieu de %3 × %4. La courbe ne peut pas être tracée.</translation>
    </message>
    <message>
        <source>The curve cannot be drawn: the plot could not be set up when the window opened.</source>
        <translation>La courbe ne peut pas être tracée : le graphique n&apos;a pas pu être préparé à l&apos;ouverture de la fenêtre.</translation>
    </message>
    <message>
        <source>Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home and End move along the plot.</source>
        <translation>Longueurs d&apos;onde affichées de %1 nm à %2 nm. Gauche et Droite, Page précédente et Page suivante, Début et Fin déplacent le long du graphique.</translation>
    </message>
    <message>
        <source>Position along the plot</source>
        <translation>Position le long du graphique</translation>
    </message>
</context>
<context>
    <name>ui::ReadoutBox</name>
    <message>
        <source>%1 nm
%2 W/(m²·nm)
%3 % of the maximum</source>
        <translation>%1 nm
%2 W/(m²·nm)
%3 % du maximum</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valeur sous le pointeur</translation>
    </message>
</context>
<context>
    <name>ui::TrialsWindow</name>
    <message>
        <source>&amp;Save table…</source>
        <translation>&amp;Enregistrer le tableau…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Temperature (K)</source>
        <translation>Température (K)</translation>
    </message>
    <message>
        <source>Wavelength of the maximum (nm)</source>
        <translation>Longueur d&apos;onde du maximum (nm)</translation>
    </message>
    <message>
        <source>Total power (MW/m²)</source>
        <translation>Puissance totale (MW/m²)</translation>
    </message>
    <message>
        <source>Visible share (%)</source>
        <translation>Part visible (%)</translation>
    </message>
    <message>
        <source>λmax · T (m·K)</source>
        <translation>λmax · T (m·K)</translation>
    </message>
    <message>
        <source>Power ÷ T⁴ (W/(m²·K⁴))</source>
        <translation>Puissance ÷ T⁴ (W/(m²·K⁴))</translation>
    </message>
</context>
<context>
    <name>ui::TypedTemperature</name>
    <message>
        <source>Type a temperature in kelvin, from %1 to %2, then press Enter.</source>
        <translation>Tapez une température en kelvins, de %1 à %2, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Type a whole number of kelvin, digits only, from %1 to %2.</source>
        <translation>Tapez un nombre entier de kelvins, chiffres seulement, de %1 à %2.</translation>
    </message>
    <message>
        <source>The lowest temperature is %1 K.</source>
        <translation>La température la plus basse est %1 K.</translation>
    </message>
    <message>
        <source>The highest temperature is %2 K.</source>
        <translation>La température la plus haute est %2 K.</translation>
    </message>
    <message>
        <source>The temperature stays at %1 K.</source>
        <translation>La température reste à %1 K.</translation>
    </message>
</context>
</TS>
