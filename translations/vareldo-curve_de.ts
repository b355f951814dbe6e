<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error interrupted the last action.</source>
        <translation>Ein unerwarteter Fehler hat die letzte Aktion abgebrochen.</translation>
    </message>
    <message>
        <source>the overall colour</source>
        <translation>der Gesamtfarbe</translation>
    </message>
    <message>
        <source>the wavelength of the maximum and the total power</source>
        <translation>der Wellenlänge des Maximums und der Strahlungsleistung</translation>
    </message>
    <message>
        <source>the wavelength of the maximum</source>
        <translation>der Wellenlänge des Maximums</translation>
    </message>
    <message>
        <source>the total power</source>
        <translation>der Strahlungsleistung</translation>
    </message>
    <message>
        <source>the curve scale</source>
        <translation>des Maßstabs der Kurve</translation>
    </message>
    <message>
        <source>the axis labels</source>
        <translation>der Achsenwerte</translation>
    </message>
    <message>
        <source>the curve</source>
        <translation>der Kurve</translation>
    </message>
    <message>
        <source>the visible share</source>
        <translation>des sichtbaren Anteils</translation>
    </message>
    <message>
        <source>the reference scale</source>
        <translation>des Bezugsmaßstabs</translation>
    </message>
    <message>
        <source>Floating-point invalid operation while computing %1 at %2 K.</source>
        <translation>Ungültige Gleitkommaoperation bei der Berechnung %1 bei %2 K.</translation>
    </message>
    <message>
        <source>Floating-point division by zero while computing %1 at %2 K.</source>
        <translation>Gleitkomma-Division durch null bei der Berechnung %1 bei %2 K.</translation>
    </message>
    <message>
        <source>Floating-point overflow while computing %1 at %2 K.</source>
        <translation>Gleitkomma-Überlauf bei der Berechnung %1 bei %2 K.</translation>
    </message>
    <message>
        <source>a kept curve</source>
        <translation>einer behaltenen Kurve</translation>
    </message>
    <message>
        <source>the table of values</source>
        <translation>der Wertetabelle</translation>
    </message>
    <message>
        <source>the readout</source>
        <translation>des Ablesewerts</translation>
    </message>
</context>
<context>
    <name>AxisCaption</name>
    <message>
        <source>Spectral Radiance</source>
        <extracomment>The quantity on the vertical axis: the spectral exitance, in W·m⁻³ (the English words are kept for the English picture). A line break sets the caption on two lines.</extracomment>
        <translation>Spektrale spezifische
Ausstrahlung</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>invalid temperature &apos;%1&apos;: give a whole number of kelvin from %2 to %3.</source>
        <translation>ungültige Temperatur &apos;%1&apos;: eine ganze Zahl Kelvin von %2 bis %3 angeben.</translation>
    </message>
    <message>
        <source>invalid scaling &apos;%1&apos;: give auto or fixed.</source>
        <translation>ungültige Skalierung &apos;%1&apos;: auto oder fixed angeben.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv both name &apos;%1&apos;: give two different files.</source>
        <translation>--export-png und --export-csv nennen beide &apos;%1&apos;: zwei verschiedene Dateien angeben.</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --export-png or --export-csv to work without one.</source>
        <translation>%1: keine Anzeige für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); ohne Anzeige --export-png oder --export-csv verwenden.</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: %3</source>
        <translation>%1: &apos;%2&apos; kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>argument &apos;%1&apos; is not valid text in the system&apos;s encoding; give names that are.</source>
        <translation>Argument &apos;%1&apos; ist kein gültiger Text in der Zeichenkodierung des Systems; Namen verwenden, die es sind.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv cannot both write to standard output (&apos;-&apos;): give a file name to one of them.</source>
        <translation>--export-png und --export-csv können nicht beide in die Standardausgabe (&apos;-&apos;) schreiben: einem von beiden einen Dateinamen geben.</translation>
    </message>
    <message>
        <source>%1: no display could be opened for the window; use --export-png or --export-csv to work without one.</source>
        <translation>%1: Für das Fenster konnte keine Anzeige geöffnet werden; ohne Anzeige --export-png oder --export-csv verwenden.</translation>
    </message>
    <message>
        <source>%1; written all the same: &apos;%2&apos;</source>
        <translation>%1; trotzdem geschrieben: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>its contents could not be made</source>
        <translation>sein Inhalt konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; the values are then not printed.
</source>
        <translation>Eine DATEI - ist die Standardausgabe; die Werte werden dann nicht ausgegeben.
</translation>
    </message>
    <message>
        <source>invalid CSV style &apos;%1&apos;: give plain or locale.</source>
        <translation>ungültige CSV-Form &apos;%1&apos;: plain oder locale angeben.</translation>
    </message>
    <message>
        <source>--csv-style chooses the form of --export-csv&apos;s file: give both.</source>
        <translation>--csv-style wählt die Form der Datei von --export-csv: beide angeben.</translation>
    </message>
    <message>
        <source>Shows the spectral exitance of a black body over wavelength, its maximum, its total power, the visible share and the colour in which it glows.
</source>
        <translation>Zeigt die spektrale spezifische Ausstrahlung eines schwarzen Körpers über der Wellenlänge, ihr Maximum, die Strahlungsleistung, den sichtbaren Anteil und die Farbe, in der er glüht.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>  --temperature K       start at K kelvin, a whole number from %1 to %2 (default %3)
</source>
        <translation>  --temperature K       mit K Kelvin beginnen, eine ganze Zahl von %1 bis %2 (Vorgabe %3)
</translation>
    </message>
    <message>
        <source>  --scaling auto|fixed  automatic scaling, or the fixed scale of the 5800 K curve (default auto)
</source>
        <translation>  --scaling auto|fixed  automatische Skalierung oder der feste Maßstab der 5800-K-Kurve (Vorgabe auto)
</translation>
    </message>
    <message>
        <source>  --export-png FILE     write the plot picture to FILE (PNG), open no window
</source>
        <translation>  --export-png DATEI    das Bild der Kurve in DATEI schreiben (PNG), kein Fenster öffnen
</translation>
    </message>
    <message>
        <source>  --export-csv FILE     write the curve&apos;s values to FILE (CSV), open no window
</source>
        <translation>  --export-csv DATEI    die Werte der Kurve in DATEI schreiben (CSV), kein Fenster öffnen
</translation>
    </message>
    <message>
        <source>  --csv-style plain|locale
                        the values with commas and a decimal point (default), or as the spreadsheets of the user&apos;s region read them
</source>
        <translation>  --csv-style plain|locale
                        die Werte mit Kommas und Dezimalpunkt (Vorgabe) oder so, wie die Tabellenkalkulationen der Region des Benutzers sie lesen
</translation>
    </message>
    <message>
        <source>  -h, --help            show this help and exit
</source>
        <translation>  -h, --help            diese Hilfe zeigen und beenden
</translation>
    </message>
    <message>
        <source>  -v, --version         show the version and exit
</source>
        <translation>  -v, --version         die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>With --export-png or --export-csv no display is needed: the program writes the files, prints the displayed values as name=value lines and exits.
</source>
        <translation>Mit --export-png oder --export-csv ist keine Anzeige nötig: das Programm schreibt die Dateien, gibt die angezeigten Werte als Zeilen name=Wert aus und endet.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes options and one lesson file (.%2) only (see --help).</source>
        <translation>unerwartetes Argument &apos;%1&apos;: das Programm nimmt nur Optionen und eine Lektionsdatei (.%2) (siehe --help).</translation>
    </message>
    <message>
        <source>a lesson sets the temperature and the scaling: give either the lesson or --temperature and --scaling.</source>
        <translation>eine Lektion legt Temperatur und Skalierung fest: entweder die Lektion oder --temperature und --scaling angeben.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [LESSON.vcurve]
</source>
        <translation>Aufruf: %1 [OPTION]... [LEKTION.vcurve]
</translation>
    </message>
    <message>
        <source>  --lesson FILE         open the lesson FILE (.vcurve): its temperature, scaling, kept curves and plot position, in the window or in the exports; the same as giving FILE alone
</source>
        <translation>  --lesson DATEI        die Lektion DATEI (.vcurve) öffnen: ihre Temperatur, Skalierung, behaltenen Kurven und Position der Kurve, im Fenster oder in den Exporten; dasselbe wie DATEI allein
</translation>
    </message>
    <message>
        <source>--with-axes adds the axes to --export-png&apos;s picture: give both.</source>
        <translation>--with-axes fügt dem Bild von --export-png die Achsen hinzu: beide angeben.</translation>
    </message>
    <message>
        <source>  --with-axes           the picture with the axes, their values and the temperature, as the window shows them
</source>
        <translation>  --with-axes           das Bild mit den Achsen, ihren Werten und der Temperatur, wie das Fenster sie zeigt
</translation>
    </message>
    <message>
        <source>--projector is a way to show the window, and an export opens none: give one or the other.</source>
        <translation>--projector ist eine Art, das Fenster zu zeigen, und ein Export öffnet keins: eines von beiden angeben.</translation>
    </message>
    <message>
        <source>  --projector           open the window in its projector view, scaled to fill the screen (F11 leaves it)
</source>
        <translation>  --projector           das Fenster in der Beamer-Ansicht öffnen, auf den ganzen Bildschirm vergrößert (F11 verlässt sie)
</translation>
    </message>
    <message>
        <source>invalid band &apos;%1&apos;: give FROM:TO in whole nanometres, %2 ≤ FROM &lt; TO ≤ %3.</source>
        <translation>ungültiges Band &apos;%1&apos;: VON:BIS in ganzen Nanometern angeben, %2 ≤ VON &lt; BIS ≤ %3.</translation>
    </message>
    <message>
        <source>  --band FROM:TO        also print the power radiated between FROM and TO nm and its share of the total, as the visible share is worked out; opens no window
</source>
        <translation>  --band VON:BIS        auch die zwischen VON und BIS nm abgestrahlte Leistung und ihren Anteil an der gesamten ausgeben, berechnet wie der sichtbare Anteil; öffnet kein Fenster
</translation>
    </message>
    <message>
        <source>only one export can write to standard output (&apos;-&apos;): give file names to the others.</source>
        <translation>nur ein Export kann in die Standardausgabe (&apos;-&apos;) schreiben: den anderen Dateinamen geben.</translation>
    </message>
    <message>
        <source>two exports name &apos;%1&apos;: give different files.</source>
        <translation>zwei Exporte nennen &apos;%1&apos;: verschiedene Dateien angeben.</translation>
    </message>
    <message>
        <source>  --export-sound FILE   write the curve as sound to FILE (WAV): a three-second tone whose pitch follows the curve from 10 nm to 5000 nm; opens no window
</source>
        <translation>  --export-sound DATEI  die Kurve als Klang in DATEI schreiben (WAV): ein drei Sekunden langer Ton, dessen Höhe der Kurve von 10 nm bis 5000 nm folgt; öffnet kein Fenster
</translation>
    </message>
    <message>
        <source>%1 Allowed: --temperature K, --scaling auto|fixed, --export-png FILE, --export-csv FILE, --csv-style plain|locale, --with-axes, --log-scale, --lesson FILE, --projector, --band FROM:TO, --export-sound FILE, --help, --version.</source>
        <translation>%1 Erlaubt: --temperature K, --scaling auto|fixed, --export-png DATEI, --export-csv DATEI, --csv-style plain|locale, --with-axes, --log-scale, --lesson DATEI, --projector, --band VON:BIS, --export-sound DATEI, --help, --version.</translation>
    </message>
    <message>
        <source>--log-scale draws --export-png&apos;s picture on a logarithmic axis: give both.</source>
        <translation>--log-scale zeichnet das Bild von --export-png auf einer logarithmischen Achse: beide angeben.</translation>
    </message>
    <message>
        <source>  --log-scale           the picture and the axis values in the logarithmic view: six decades of spectral exitance
</source>
        <translation>  --log-scale           das Bild und die Achsenwerte in der logarithmischen Ansicht: sechs Dekaden spezifischer Ausstrahlung
</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>it changed while it was being written</source>
        <translation>Es hat sich während des Schreibens geändert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is neither a regular file nor a device</source>
        <translation>Das ist weder eine gewöhnliche Datei noch ein Gerät</translation>
    </message>
</context>
<context>
    <name>InfoSheet</name>
    <message>
        <source>share</source>
        <comment>the visible share in the formula</comment>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Black-body radiation</source>
        <translation>Schwarzkörperstrahlung</translation>
    </message>
    <message>
        <source>A black body absorbs all radiation that falls on it. Heated, it glows with a spectrum that depends on its temperature alone.</source>
        <translation>Ein schwarzer Körper absorbiert alle auftreffende Strahlung. Erhitzt leuchtet er mit einem Spektrum, das allein von seiner Temperatur abhängt.</translation>
    </message>
    <message>
        <source>light bulb, 2500 K</source>
        <translation>Glühlampe, 2500 K</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>maximum near 7000 K</source>
        <translation>Maximum bei etwa 7000 K</translation>
    </message>
    <message>
        <source>spectral exitance: power radiated per m² of surface and per metre of wavelength, in W·m&lt;sup&gt;−3&lt;/sup&gt;</source>
        <translation>spektrale spezifische Ausstrahlung: abgestrahlte Leistung je m² Oberfläche und je Meter Wellenlänge, in W·m&lt;sup&gt;−3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>wavelength, in m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</source>
        <translation>Wellenlänge, in m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</translation>
    </message>
    <message>
        <source>absolute temperature, in K</source>
        <translation>absolute Temperatur, in K</translation>
    </message>
    <message>
        <source>Planck constant, 6.626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</source>
        <translation>plancksches Wirkungsquantum, 6,626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</translation>
    </message>
    <message>
        <source>speed of light, 2.998·10&lt;sup&gt;8&lt;/sup&gt; m/s</source>
        <translation>Lichtgeschwindigkeit, 2,998·10&lt;sup&gt;8&lt;/sup&gt; m/s</translation>
    </message>
    <message>
        <source>Boltzmann constant, 1.381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</source>
        <translation>Boltzmann-Konstante, 1,381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</translation>
    </message>
    <message>
        <source>base of the natural logarithm, 2.718…</source>
        <translation>eulersche Zahl, 2,718…</translation>
    </message>
    <message>
        <source>Planck&apos;s law: the curve</source>
        <translation>Plancksches Strahlungsgesetz: die Kurve</translation>
    </message>
    <message>
        <source>At short wavelengths the exponential makes the curve drop steeply to zero; at long wavelengths it falls slowly, roughly as %1/%2&lt;sup&gt;4&lt;/sup&gt;. The vertical axis counts in units of the peak of the 5800 K curve, about 8.4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</source>
        <translation>Bei kurzen Wellenlängen lässt die Exponentialfunktion die Kurve steil auf null fallen; bei langen fällt sie langsam, etwa wie %1/%2&lt;sup&gt;4&lt;/sup&gt;. Die senkrechte Achse zählt in Einheiten des Maximums der 5800-K-Kurve, etwa 8,4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>Wien&apos;s displacement law: the peak</source>
        <translation>Wiensches Verschiebungsgesetz: das Maximum</translation>
    </message>
    <message>
        <source>%1 = 2.8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. The hotter the body, the shorter the wavelength of the peak: 2898 nm at 1000 K (infrared), 500 nm at 5800 K (the Sun), 97 nm at 30000 K (ultraviolet).</source>
        <translation>%1 = 2,8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. Je heißer der Körper, desto kürzer die Wellenlänge des Maximums: 2898 nm bei 1000 K (Infrarot), 500 nm bei 5800 K (die Sonne), 97 nm bei 30000 K (Ultraviolett).</translation>
    </message>
    <message>
        <source>Stefan–Boltzmann law: the total power</source>
        <translation>Stefan-Boltzmann-Gesetz: die Strahlungsleistung</translation>
    </message>
    <message>
        <source>%1 = 5.67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. The area under the curve is the total power per m². It grows as %2&lt;sup&gt;4&lt;/sup&gt;: twice the temperature, sixteen times the power (64.2 MW/m² at 5800 K).</source>
        <translation>%1 = 5,67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. Die Fläche unter der Kurve ist die Strahlungsleistung je m². Sie wächst mit %2&lt;sup&gt;4&lt;/sup&gt;: doppelte Temperatur, sechzehnfache Leistung (64,2 MW/m² bei 5800 K).</translation>
    </message>
    <message>
        <source>The visible share</source>
        <translation>Der sichtbare Anteil</translation>
    </message>
    <message>
        <source>The band the eye sees, %1 to %2, spans less than a factor of two in wavelength, but the curve is broad and lopsided: a quarter of its power lies below %3&lt;sub&gt;max&lt;/sub&gt;, three quarters above. So the share peaks, at about 47 %, when %3&lt;sub&gt;max&lt;/sub&gt; nears the blue end of the band (414 nm at 7000 K), not at the Sun&apos;s 5800 K; hotter still, the power moves on into the ultraviolet.</source>
        <translation>Der Bereich, den das Auge sieht, %1 bis %2, umfasst nicht einmal den Faktor zwei in der Wellenlänge, doch die Kurve ist breit und schief: ein Viertel ihrer Leistung liegt unterhalb von %3&lt;sub&gt;max&lt;/sub&gt;, drei Viertel darüber. Daher ist der Anteil mit etwa 47 % am größten, wenn %3&lt;sub&gt;max&lt;/sub&gt; das blaue Ende des Bereichs erreicht (414 nm bei 7000 K), nicht bei den 5800 K der Sonne; noch heißer wandert die Leistung ins Ultraviolett.</translation>
    </message>
    <message>
        <source>The colour circle</source>
        <translation>Die Gesamtfarbe</translation>
    </message>
    <message>
        <source>How the glowing body looks: deep orange-red at 1000 K, white near 6500 K, pale blue at 30000 K. The colour is an estimate from formulas fitted to the temperature, not a colorimetric calculation. A screen shows only the colours inside its gamut, and the circle leaves out the brightness: a body at 1000 K glows far more dimly than shown, one at 30000 K far more glaringly.</source>
        <translation>So sieht der glühende Körper aus: tief orangerot bei 1000 K, weiß bei etwa 6500 K, blassblau bei 30000 K. Die Farbe ist eine Schätzung aus an die Temperatur angepassten Formeln, keine farbmetrische Rechnung. Ein Bildschirm zeigt nur die Farben seines Farbraums, und der Kreis lässt die Helligkeit weg: ein Körper bei 1000 K glüht viel schwächer als gezeigt, einer bei 30000 K viel greller.</translation>
    </message>
    <message>
        <source>Automatic or fixed scaling</source>
        <translation>Automatische oder feste Skalierung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic on&lt;/b&gt;: every curve&apos;s peak reaches the same height; compare the shapes and the peak positions at a glance.</source>
        <translation>&lt;b&gt;Automatisch an&lt;/b&gt;: Das Maximum jeder Kurve erreicht dieselbe Höhe; Formen und Lage der Maxima lassen sich auf einen Blick vergleichen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic off&lt;/b&gt;: all curves share the scale of the 5800 K curve, so you see how strongly the exitance grows with the temperature: the peak as %1&lt;sup&gt;5&lt;/sup&gt;, the area as %1&lt;sup&gt;4&lt;/sup&gt;. At 3040 K the curve stays low; hotter curves soon rise beyond the top of the picture.</source>
        <translation>&lt;b&gt;Automatisch aus&lt;/b&gt;: Alle Kurven haben den Maßstab der 5800-K-Kurve; so sieht man, wie stark die Ausstrahlung mit der Temperatur wächst: das Maximum mit %1&lt;sup&gt;5&lt;/sup&gt;, die Fläche mit %1&lt;sup&gt;4&lt;/sup&gt;. Bei 3040 K bleibt die Kurve flach; heißere Kurven steigen bald über den oberen Bildrand hinaus.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Sie konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far more than a lesson needs.</source>
        <translation>Sie ist größer als %1 KiB, weit mehr, als eine Lektion braucht.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>It is damaged at line %1: cut short, or not a lesson&apos;s JSON.</source>
        <translation>Sie ist in Zeile %1 beschädigt: abgeschnitten oder nicht das JSON einer Lektion.</translation>
    </message>
    <message>
        <source>It is not a lesson file of this program.</source>
        <translation>Sie ist keine Lektionsdatei dieses Programms.</translation>
    </message>
    <message>
        <source>It was saved by a newer version of the program (lesson format %1; this version reads format %2).</source>
        <translation>Sie wurde von einer neueren Version des Programms gespeichert (Lektionsformat %1; diese Version liest Format %2).</translation>
    </message>
    <message>
        <source>Its field “%1” is missing.</source>
        <translation>Ihr Feld „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Its field “%1” is unknown to this version of the program.</source>
        <translation>Ihr Feld „%1“ ist dieser Version des Programms unbekannt.</translation>
    </message>
    <message>
        <source>Its field “%1” has a value the program does not allow.</source>
        <translation>Ihr Feld „%1“ hat einen Wert, den das Programm nicht erlaubt.</translation>
    </message>
    <message>
        <source>The lesson “%1” was not opened. %2 Nothing was changed.</source>
        <translation>Die Lektion „%1“ wurde nicht geöffnet. %2 Nichts wurde geändert.</translation>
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
        <translation>Betrachter für Schwarzkörperstrahlung</translation>
    </message>
    <message>
        <source>Explore black-body radiation and its colour</source>
        <translation>Die Strahlung schwarzer Körper und ihre Farbe erkunden</translation>
    </message>
    <message>
        <source>Vareldo Curve shows how the radiation of a black body changes with its temperature. For any temperature from 1000 K to 30000 K it draws the spectral exitance from 10 nm to 5000 nm over a picture of the spectrum, and beside the curve it gives the wavelength of the maximum (Wien&apos;s displacement law), the total radiated power (Stefan–Boltzmann law), the share of that power that falls into the visible band from 380 nm to 750 nm, and the colour in which the body glows.</source>
        <translation>Vareldo Curve zeigt, wie sich die Strahlung eines schwarzen Körpers mit seiner Temperatur ändert. Für jede Temperatur von 1000 K bis 30000 K zeichnet es die spektrale spezifische Ausstrahlung von 10 nm bis 5000 nm über einem Bild des Spektrums, und neben der Kurve gibt es die Wellenlänge des Maximums (Wiensches Verschiebungsgesetz), die gesamte Strahlungsleistung (Stefan-Boltzmann-Gesetz), den Anteil dieser Leistung im sichtbaren Bereich von 380 nm bis 750 nm und die Farbe an, in der der Körper glüht.</translation>
    </message>
    <message>
        <source>In class or on their own, teachers and students can:</source>
        <translation>Im Unterricht oder allein können Lehrkräfte und Lernende:</translation>
    </message>
    <message>
        <source>step the temperature by 10 K, 100 K or 1000 K and watch the maximum move to shorter wavelengths and the colour turn from deep red through white to blue as the body gets hotter</source>
        <translation>die Temperatur in Schritten von 10 K, 100 K oder 1000 K ändern und zusehen, wie das Maximum zu kürzeren Wellenlängen wandert und die Farbe mit steigender Temperatur von tiefem Rot über Weiß zu Blau wechselt</translation>
    </message>
    <message>
        <source>jump to the Sun, Proxima Centauri, Regulus or a light bulb and compare their spectra, powers and colours</source>
        <translation>zur Sonne, zu Proxima Centauri, Regulus oder einer Glühlampe springen und ihre Spektren, Leistungen und Farben vergleichen</translation>
    </message>
    <message>
        <source>switch automatic scaling off to draw every curve on the scale of the Sun&apos;s and see how steeply the radiated power grows with temperature</source>
        <translation>die automatische Skalierung ausschalten, um jede Kurve im Maßstab der Sonnenkurve zu zeichnen, und sehen, wie steil die Strahlungsleistung mit der Temperatur wächst</translation>
    </message>
    <message>
        <source>see why a light bulb sends most of its power out as infrared, and open the information panel for a chart of the visible share over the whole temperature range</source>
        <translation>sehen, warum eine Glühlampe den größten Teil ihrer Leistung als Infrarot abstrahlt, und die Informationsseite mit einem Diagramm des sichtbaren Anteils über den ganzen Temperaturbereich öffnen</translation>
    </message>
    <message>
        <source>The curve at 5800 K, about the temperature of the Sun&apos;s surface, with its maximum, total power, visible share and colour</source>
        <translation>Die Kurve bei 5800 K, etwa der Temperatur der Sonnenoberfläche, mit Maximum, Strahlungsleistung, sichtbarem Anteil und Farbe</translation>
    </message>
    <message>
        <source>black body;blackbody;radiation;spectrum;wavelength;temperature;Planck;Wien;Stefan-Boltzmann;colour;color;infrared;star</source>
        <translation>Schwarzer Körper;Schwarzkörper;Hohlraumstrahlung;Wärmestrahlung;Strahlung;Spektrum;Wellenlänge;Temperatur;Planck;Wien;Stefan-Boltzmann;Farbe;Infrarot;Stern</translation>
    </message>
    <message>
        <source>The program needs no network and keeps no settings; it writes files only when asked to save the picture or the values.</source>
        <translation>Das Programm braucht kein Netzwerk und speichert keine Einstellungen; es schreibt Dateien nur, wenn das Bild oder die Werte gespeichert werden sollen.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Vareldo Curve has ended.</source>
        <translation>Vareldo Curve wurde beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ignored in the address: %1. The default is shown instead.</source>
        <extracomment>A notice under the window; %1 lists the refused parts of the page&apos;s address.</extracomment>
        <translation>In der Adresse ignoriert: %1. Stattdessen wird die Voreinstellung gezeigt.</translation>
    </message>
    <message>
        <source>temperature (%1 to %2 K)</source>
        <extracomment>&quot;temperature&quot; is the address&apos;s parameter name and stays as it is.</extracomment>
        <translation>temperature (%1 bis %2 K)</translation>
    </message>
    <message>
        <source>scaling (auto or fixed)</source>
        <extracomment>&quot;scaling&quot;, &quot;auto&quot; and &quot;fixed&quot; are the address&apos;s words and stay as they are.</extracomment>
        <translation>scaling (auto oder fixed)</translation>
    </message>
    <message>
        <source>lang (%1)</source>
        <extracomment>&quot;lang&quot; is the address&apos;s parameter name; %1 lists the languages.</extracomment>
        <translation>lang (%1)</translation>
    </message>
    <message>
        <source>Save values for this region&apos;s spreadsheets…</source>
        <extracomment>The plot&apos;s menu: the values as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Werte für Tabellenkalkulationen dieser Region speichern…</translation>
    </message>
    <message>
        <source>kept (up to %1 temperatures from %2 to %3 K, each once)</source>
        <extracomment>&quot;kept&quot; is the address&apos;s parameter name; %1 is how many, %2 and %3 the range&apos;s ends.</extracomment>
        <translation>kept (bis zu %1 Temperaturen von %2 bis %3 K, jede einmal)</translation>
    </message>
    <message>
        <source>scroll (%1 to %2)</source>
        <extracomment>&quot;scroll&quot; is the address&apos;s parameter name; %1 and %2 are the range&apos;s ends.</extracomment>
        <translation>scroll (%1 bis %2)</translation>
    </message>
    <message>
        <source>Copy link to this view</source>
        <extracomment>The plot&apos;s menu: the page&apos;s address with its state, for a lesson link.</extracomment>
        <translation>Link zu dieser Ansicht kopieren</translation>
    </message>
    <message>
        <source>Link to this view, copied: %1</source>
        <extracomment>A notice under the window; %1 is the address.</extracomment>
        <translation>Link zu dieser Ansicht, kopiert: %1</translation>
    </message>
    <message>
        <source>Link to this view: %1</source>
        <extracomment>A notice under the window where the browser lets nothing be copied; %1 is the address.</extracomment>
        <translation>Link zu dieser Ansicht: %1</translation>
    </message>
    <message>
        <source>Save picture with the axes…</source>
        <extracomment>The plot&apos;s menu: the plot picture with the axes and the temperature around it.</extracomment>
        <translation>Bild mit den Achsen speichern…</translation>
    </message>
    <message>
        <source>Save table for this region&apos;s spreadsheets…</source>
        <extracomment>The trials&apos; window: the table as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Tabelle für Tabellenkalkulationen dieser Region speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PlotBackground</name>
    <message>
        <source>Wavelength</source>
        <extracomment>The caption of the horizontal axis, under the plot; the generator narrows and shrinks it to its box, but a shorter wording reads better.</extracomment>
        <translation>Wellenlänge</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vareldo Curve team</source>
        <translation>Vareldo-Curve-Team</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>wavelength</source>
        <extracomment>&quot;wavelength&quot; and &quot;of the maximum&quot; are one caption on two lines; the words may move between the lines.</extracomment>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>of the maximum</source>
        <translation>des Maximums</translation>
    </message>
    <message>
        <source>total radiated power</source>
        <translation>Strahlungsleistung</translation>
    </message>
    <message>
        <source>in the visible part </source>
        <extracomment>&quot;in the visible part &quot; and &quot;of the spectrum&quot; are one caption on two lines.</extracomment>
        <translation>im sichtbaren Teil </translation>
    </message>
    <message>
        <source>of the spectrum</source>
        <translation>des Spektrums</translation>
    </message>
    <message>
        <source>overall color</source>
        <translation>Gesamtfarbe</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>step size</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>&quot;automatic&quot; and &quot;scaling&quot; are one caption on two lines; the words may change places.</extracomment>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>scaling</source>
        <translation>autom.</translation>
    </message>
    <message>
        <source>on</source>
        <comment>automatic scaling</comment>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <comment>automatic scaling</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Proxima Centauri</source>
        <translation>Proxima Centauri</translation>
    </message>
    <message>
        <source>Regulus</source>
        <translation>Regulus</translation>
    </message>
    <message>
        <source>Light Bulb</source>
        <translation>Glühlampe</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Up and down arrows change the temperature by the step size</source>
        <translation>Die Pfeile nach oben und unten ändern die Temperatur um die Schrittweite</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatur in Kelvin</translation>
    </message>
    <message>
        <source>Step size 10 K</source>
        <translation>Schrittweite 10 K</translation>
    </message>
    <message>
        <source>Step size 100 K</source>
        <translation>Schrittweite 100 K</translation>
    </message>
    <message>
        <source>Step size 1000 K</source>
        <translation>Schrittweite 1000 K</translation>
    </message>
    <message>
        <source>Automatic scaling on</source>
        <translation>Automatische Skalierung an</translation>
    </message>
    <message>
        <source>Every curve&apos;s maximum reaches the top of the axis</source>
        <translation>Das Maximum jeder Kurve reicht bis an das obere Ende der Achse</translation>
    </message>
    <message>
        <source>Automatic scaling off</source>
        <translation>Automatische Skalierung aus</translation>
    </message>
    <message>
        <source>All curves share the scale of the 5800 K curve</source>
        <translation>Alle Kurven haben den Maßstab der Kurve für 5800 K</translation>
    </message>
    <message>
        <source>Sun, 5800 K</source>
        <translation>Sonne, 5800 K</translation>
    </message>
    <message>
        <source>Proxima Centauri, 3040 K</source>
        <translation>Proxima Centauri, 3040 K</translation>
    </message>
    <message>
        <source>Regulus, 13000 K</source>
        <translation>Regulus, 13000 K</translation>
    </message>
    <message>
        <source>Light bulb, 2500 K</source>
        <translation>Glühlampe, 2500 K</translation>
    </message>
    <message>
        <source>Wavelength of the maximum</source>
        <translation>Wellenlänge des Maximums</translation>
    </message>
    <message>
        <source>Wavelength of the maximum in nanometres</source>
        <translation>Wellenlänge des Maximums in Nanometern</translation>
    </message>
    <message>
        <source>Total radiated power</source>
        <translation>Strahlungsleistung</translation>
    </message>
    <message>
        <source>Total radiated power in megawatts per square metre</source>
        <translation>Strahlungsleistung in Megawatt pro Quadratmeter</translation>
    </message>
    <message>
        <source>Visible share</source>
        <translation>Sichtbarer Anteil</translation>
    </message>
    <message>
        <source>Share of the total power radiated between 380 nm and 750 nm, in percent</source>
        <translation>Anteil der gesamten Strahlungsleistung zwischen 380 nm und 750 nm, in Prozent</translation>
    </message>
    <message>
        <source>Overall colour</source>
        <translation>Gesamtfarbe</translation>
    </message>
    <message>
        <source>Spectral exitance curve</source>
        <translation>Kurve der spektralen spezifischen Ausstrahlung</translation>
    </message>
    <message>
        <source>The curve over wavelength from 10 nm to 5000 nm, the visible spectrum under it</source>
        <translation>Die Kurve über der Wellenlänge von 10 nm bis 5000 nm, darunter das sichtbare Spektrum</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve</source>
        <translation>Zeigt eine Seite zur Physik hinter der Kurve</translation>
    </message>
    <message>
        <source>Close the information</source>
        <translation>Information schließen</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3 (%4)</source>
        <translation>Rot %1, Grün %2, Blau %3 (%4)</translation>
    </message>
    <message>
        <source>Raises or lowers the temperature of the black body by the step size.
With the temperature field focused: Up/Down keys or the mouse wheel.</source>
        <translation>Erhöht oder senkt die Temperatur des schwarzen Körpers um die Schrittweite.
Im Temperaturfeld: Pfeiltasten nach oben/unten oder das Mausrad.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 10 K.</source>
        <translation>Jeder Schritt der Pfeile oder der Pfeiltasten ändert die Temperatur um 10 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 100 K.</source>
        <translation>Jeder Schritt der Pfeile oder der Pfeiltasten ändert die Temperatur um 100 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 1000 K.</source>
        <translation>Jeder Schritt der Pfeile oder der Pfeiltasten ändert die Temperatur um 1000 K.</translation>
    </message>
    <message>
        <source>Automatic scaling: every curve is stretched so that its maximum reaches the
top of the axis, which makes the shapes of the curves easy to compare.</source>
        <translation>Automatische Skalierung: Jede Kurve wird so gestreckt, dass ihr Maximum das
obere Ende der Achse erreicht; so lassen sich die Formen leicht vergleichen.</translation>
    </message>
    <message>
        <source>Fixed scaling: all curves share the scale of the 5800 K curve, so their
heights compare directly; hotter curves rise far out of the picture.</source>
        <translation>Feste Skalierung: Alle Kurven haben den Maßstab der 5800-K-Kurve, ihre Höhen
sind direkt vergleichbar; heißere Kurven steigen weit über das Bild hinaus.</translation>
    </message>
    <message>
        <source>5800 K: the surface of the Sun, which shines brightest in green-blue light.</source>
        <translation>5800 K: die Oberfläche der Sonne, die im grünblauen Licht am hellsten strahlt.</translation>
    </message>
    <message>
        <source>3040 K: the surface of Proxima Centauri, a cool red dwarf and the star
nearest to the Sun.</source>
        <translation>3040 K: die Oberfläche von Proxima Centauri, einem kühlen roten Zwerg und
dem der Sonne nächsten Stern.</translation>
    </message>
    <message>
        <source>13000 K: the surface of Regulus, a hot blue-white star.</source>
        <translation>13000 K: die Oberfläche von Regulus, einem heißen blauweißen Stern.</translation>
    </message>
    <message>
        <source>2500 K: the glowing filament of an incandescent light bulb.</source>
        <translation>2500 K: der glühende Draht einer Glühlampe.</translation>
    </message>
    <message>
        <source>Wavelength at which the body radiates most, in nanometres (nm).
Wien&apos;s displacement law: maximum wavelength = 2.8978 mm·K ÷ temperature.</source>
        <translation>Wellenlänge, bei der der Körper am stärksten strahlt, in Nanometern (nm).
Wiensches Verschiebungsgesetz: Wellenlänge des Maximums = 2,8978 mm·K ÷ Temperatur.</translation>
    </message>
    <message>
        <source>Power radiated by each square metre of the surface, over all wavelengths,
in megawatts per square metre (MW/m²).
Stefan–Boltzmann law: power = 5.67 × 10⁻⁸ W/(m²·K⁴) × temperature⁴.</source>
        <translation>Leistung, die jeder Quadratmeter der Oberfläche über alle Wellenlängen abstrahlt,
in Megawatt pro Quadratmeter (MW/m²).
Stefan-Boltzmann-Gesetz: Leistung = 5,67 × 10⁻⁸ W/(m²·K⁴) × Temperatur⁴.</translation>
    </message>
    <message>
        <source>Share of the total radiated power that falls into the visible band,
from 380 nm (violet) to 750 nm (red), in percent (%).</source>
        <translation>Anteil der gesamten Strahlungsleistung im sichtbaren Bereich,
von 380 nm (violett) bis 750 nm (rot), in Prozent (%).</translation>
    </message>
    <message>
        <source>Top value of the vertical axis: spectral exitance at the top tick, in units of the maximum at 5800 K</source>
        <translation>Oberer Wert der senkrechten Achse: spektrale spezifische Ausstrahlung an der oberen Marke, in Einheiten des Maximums bei 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the top tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Spektrale spezifische Ausstrahlung an der oberen Marke, als Vielfaches
des höchsten Werts der 5800-K-Kurve.</translation>
    </message>
    <message>
        <source>Middle value of the vertical axis: spectral exitance at the middle tick, in units of the maximum at 5800 K</source>
        <translation>Mittlerer Wert der senkrechten Achse: spektrale spezifische Ausstrahlung an der mittleren Marke, in Einheiten des Maximums bei 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the middle tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Spektrale spezifische Ausstrahlung an der mittleren Marke, als Vielfaches
des höchsten Werts der 5800-K-Kurve.</translation>
    </message>
    <message>
        <source>The colour in which the body glows, estimated from its temperature by a fit.
It is an estimate: the colour seen also depends on the eye, the brightness
and the screen, and very cool bodies glow too faintly to be seen at all.</source>
        <translation>Die Farbe, in der der Körper glüht, geschätzt aus seiner Temperatur.
Es ist eine Schätzung: Die gesehene Farbe hängt auch vom Auge, von der Helligkeit
und vom Bildschirm ab, und sehr kühle Körper glühen zu schwach, um sichtbar zu sein.</translation>
    </message>
    <message>
        <source>Spectral exitance: the power radiated per square metre and per metre of
wavelength, from 10 nm to 5000 nm (Planck&apos;s law). The coloured band is the
visible spectrum. The scroll bar or the mouse wheel moves along it.</source>
        <translation>Spektrale spezifische Ausstrahlung: die je Quadratmeter und je Meter Wellenlänge
abgestrahlte Leistung, von 10 nm bis 5000 nm (Plancksches Strahlungsgesetz). Das farbige Band
ist das sichtbare Spektrum. Bildlaufleiste oder Mausrad verschieben die Ansicht.</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve.</source>
        <translation>Zeigt eine Seite zur Physik hinter der Kurve.</translation>
    </message>
    <message>
        <source>Hides the information page again (Escape does the same).</source>
        <translation>Blendet die Informationsseite wieder aus (ebenso die Escape-Taste).</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Temperature of the black body in kelvin (K), 1000 K to 30000 K.
Up/Down change it by the step size, Page Up/Page Down by 1000 K.
Type a whole number and press Enter to go to it at once.</source>
        <translation>Temperatur des schwarzen Körpers in Kelvin (K), 1000 K bis 30000 K.
Pfeil hoch/runter ändern sie um die Schrittweite, Bild auf/Bild ab um 1000 K.
Eine ganze Zahl eingeben und Enter drücken, um sie sofort einzustellen.</translation>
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
        <translation>das Maximum</translation>
    </message>
    <message>
        <source>the start of the visible band</source>
        <translation>der Beginn des sichtbaren Bereichs</translation>
    </message>
    <message>
        <source>the end of the visible band</source>
        <translation>das Ende des sichtbaren Bereichs</translation>
    </message>
    <message>
        <source>the start of the marked band</source>
        <translation>der Beginn des markierten Bandes</translation>
    </message>
    <message>
        <source>the end of the marked band</source>
        <translation>das Ende des markierten Bandes</translation>
    </message>
    <message>
        <source>%1 nm, %2 W per square metre per nanometre, %3 % of the maximum</source>
        <translation>%1 nm, %2 Watt pro Quadratmeter und Nanometer, %3 % des Maximums</translation>
    </message>
    <message>
        <source>%1; here: %2</source>
        <extracomment>%1 is the position on the curve, %2 the landmarks there, such as &quot;the maximum&quot;.</extracomment>
        <translation>%1; hier: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Band from %1 to %2 nm
%3 W/m²
%4 % of the total power</source>
        <translation>Band von %1 bis %2 nm
%3 W/m²
%4 % der Gesamtleistung</translation>
    </message>
    <message>
        <source>Cursor on the curve</source>
        <translation>Cursor auf der Kurve</translation>
    </message>
    <message>
        <source>Start of the marked band</source>
        <translation>Beginn des markierten Bandes</translation>
    </message>
    <message>
        <source>End of the marked band</source>
        <translation>Ende des markierten Bandes</translation>
    </message>
    <message>
        <source>Power in the marked band</source>
        <translation>Leistung im markierten Band</translation>
    </message>
</context>
<context>
    <name>ui::CurvePlayer</name>
    <message>
        <source>No sound device can play the curve&apos;s sounds, so they stay silent. Everything else works as before.</source>
        <translation>Kein Tonausgabegerät kann die Klänge der Kurve abspielen; sie bleiben stumm. Alles andere funktioniert wie bisher.</translation>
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
        <translation>Diese Kurve &amp;behalten</translation>
    </message>
    <message>
        <source>C&amp;lear kept curves</source>
        <translation>Behaltene Kurven &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Save &amp;values…</source>
        <translation>&amp;Werte speichern…</translation>
    </message>
    <message>
        <source>Right-click for the curve menu:</source>
        <translation>Rechtsklick für das Kurvenmenü:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The values could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Die Werte konnten nicht als „%1“ gespeichert werden: %2. Eine vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Werte speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>F6 takes the keyboard to the plot: Left, Right, Home and End move along it.</source>
        <translation>F6 bringt die Tastatur zum Diagramm: Links, Rechts, Pos1 und Ende bewegen sich entlang.</translation>
    </message>
    <message>
        <source>CSV tables for this region&apos;s spreadsheets (*.csv)</source>
        <translation>CSV-Tabellen für Tabellenkalkulationen dieser Region (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Open lesson…</source>
        <translation>Lektion ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Save less&amp;on…</source>
        <translation>Lektion speic&amp;hern…</translation>
    </message>
    <message>
        <source>The lesson could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Die Lektion konnte nicht als „%1“ gespeichert werden: %2. Eine schon vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lektionen (*.%1)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>PNG pictures with the axes (*.png)</source>
        <translation>PNG-Bilder mit den Achsen (*.png)</translation>
    </message>
    <message>
        <source>&amp;Projector view</source>
        <translation>&amp;Beamer-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Record this trial</source>
        <translation>Versuch &amp;festhalten</translation>
    </message>
    <message>
        <source>The trials could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Die Versuche konnten nicht als „%1“ gespeichert werden: %2. Eine schon vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Save trials</source>
        <translation>Versuche speichern</translation>
    </message>
    <message>
        <source>&amp;Explore the curve</source>
        <translation>Kurve &amp;erkunden</translation>
    </message>
    <message>
        <source>Pl&amp;ay the curve</source>
        <translation>Kurve &amp;abspielen</translation>
    </message>
    <message>
        <source>&amp;Band markers</source>
        <translation>&amp;Bandmarken</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic view</source>
        <translation>Lo&amp;garithmische Ansicht</translation>
    </message>
</context>
<context>
    <name>ui::PlotView</name>
    <message>
        <source>The built-in plot picture is damaged: it has %1 × %2 pixels instead of %3 × %4. The curve cannot be drawn.</source>
        <translation>Das eingebaute Bild des Diagramms ist beschädigt: Es hat %1 × %2 Pixel statt %3 × %4. Die Kurve kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The curve cannot be drawn: the plot could not be set up when the window opened.</source>
        <translation>Die Kurve kann nicht gezeichnet werden: Das Diagramm konnte beim Öffnen des Fensters nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home and End move along the plot.</source>
        <translation>Gezeigt sind die Wellenlängen von %1 nm bis %2 nm. Links und Rechts, Bild auf und Bild ab, Pos1 und Ende bewegen sich entlang des Diagramms.</translation>
    </message>
    <message>
        <source>Position along the plot</source>
        <translation>Position entlang des Diagramms</translation>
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
%3 % des Maximums</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>ui::TrialsWindow</name>
    <message>
        <source>&amp;Save table…</source>
        <translation>Tabelle &amp;speichern…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Temperature (K)</source>
        <translation>Temperatur (K)</translation>
    </message>
    <message>
        <source>Wavelength of the maximum (nm)</source>
        <translation>Wellenlänge des Maximums (nm)</translation>
    </message>
    <message>
        <source>Total power (MW/m²)</source>
        <translation>Strahlungsleistung (MW/m²)</translation>
    </message>
    <message>
        <source>Visible share (%)</source>
        <translation>Sichtbarer Anteil (%)</translation>
    </message>
    <message>
        <source>λmax · T (m·K)</source>
        <translation>λmax · T (m·K)</translation>
    </message>
    <message>
        <source>Power ÷ T⁴ (W/(m²·K⁴))</source>
        <translation>Leistung ÷ T⁴ (W/(m²·K⁴))</translation>
    </message>
</context>
<context>
    <name>ui::TypedTemperature</name>
    <message>
        <source>Type a temperature in kelvin, from %1 to %2, then press Enter.</source>
        <translation>Eine Temperatur in Kelvin eingeben, von %1 bis %2, dann Enter drücken.</translation>
    </message>
    <message>
        <source>Type a whole number of kelvin, digits only, from %1 to %2.</source>
        <translation>Eine ganze Zahl in Kelvin eingeben, nur Ziffern, von %1 bis %2.</translation>
    </message>
    <message>
        <source>The lowest temperature is %1 K.</source>
        <translation>Die niedrigste Temperatur ist %1 K.</translation>
    </message>
    <message>
        <source>The highest temperature is %2 K.</source>
        <translation>Die höchste Temperatur ist %2 K.</translation>
    </message>
    <message>
        <source>The temperature stays at %1 K.</source>
        <translation>Die Temperatur bleibt bei %1 K.</translation>
    </message>
</context>
</TS>
