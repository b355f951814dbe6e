<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error interrupted the last action.</source>
        <translation>Un error inesperado interrumpió la última acción.</translation>
    </message>
    <message>
        <source>the overall colour</source>
        <translation>el color global</translation>
    </message>
    <message>
        <source>the wavelength of the maximum and the total power</source>
        <translation>la longitud de onda del máximo y la potencia radiada</translation>
    </message>
    <message>
        <source>the wavelength of the maximum</source>
        <translation>la longitud de onda del máximo</translation>
    </message>
    <message>
        <source>the total power</source>
        <translation>la potencia radiada</translation>
    </message>
    <message>
        <source>the curve scale</source>
        <translation>la escala de la curva</translation>
    </message>
    <message>
        <source>the axis labels</source>
        <translation>los valores del eje</translation>
    </message>
    <message>
        <source>the curve</source>
        <translation>la curva</translation>
    </message>
    <message>
        <source>the visible share</source>
        <translation>la fracción visible</translation>
    </message>
    <message>
        <source>the reference scale</source>
        <translation>la escala de referencia</translation>
    </message>
    <message>
        <source>Floating-point invalid operation while computing %1 at %2 K.</source>
        <translation>Operación no válida en coma flotante al calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>Floating-point division by zero while computing %1 at %2 K.</source>
        <translation>División por cero en coma flotante al calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>Floating-point overflow while computing %1 at %2 K.</source>
        <translation>Desbordamiento en coma flotante al calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>a kept curve</source>
        <translation>una curva guardada</translation>
    </message>
    <message>
        <source>the table of values</source>
        <translation>la tabla de valores</translation>
    </message>
    <message>
        <source>the readout</source>
        <translation>la lectura</translation>
    </message>
</context>
<context>
    <name>AxisCaption</name>
    <message>
        <source>Spectral Radiance</source>
        <extracomment>The quantity on the vertical axis: the spectral exitance, in W·m⁻³ (the English words are kept for the English picture). A line break sets the caption on two lines.</extracomment>
        <translation>Exitancia espectral</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>invalid temperature &apos;%1&apos;: give a whole number of kelvin from %2 to %3.</source>
        <translation>temperatura no válida &apos;%1&apos;: indique un número entero de kelvin de %2 a %3.</translation>
    </message>
    <message>
        <source>invalid scaling &apos;%1&apos;: give auto or fixed.</source>
        <translation>escala no válida &apos;%1&apos;: indique auto o fixed.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv both name &apos;%1&apos;: give two different files.</source>
        <translation>--export-png y --export-csv nombran ambos &apos;%1&apos;: indique dos archivos distintos.</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --export-png or --export-csv to work without one.</source>
        <translation>%1: no hay pantalla donde abrir la ventana (no está definida DISPLAY ni WAYLAND_DISPLAY); use --export-png o --export-csv para trabajar sin ella.</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: %3</source>
        <translation>%1: no se puede escribir &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>argument &apos;%1&apos; is not valid text in the system&apos;s encoding; give names that are.</source>
        <translation>el argumento &apos;%1&apos; no es texto válido en la codificación del sistema; use nombres que lo sean.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv cannot both write to standard output (&apos;-&apos;): give a file name to one of them.</source>
        <translation>--export-png y --export-csv no pueden escribir ambos en la salida estándar (&apos;-&apos;): dé un nombre de archivo a uno de ellos.</translation>
    </message>
    <message>
        <source>%1: no display could be opened for the window; use --export-png or --export-csv to work without one.</source>
        <translation>%1: no se pudo abrir ninguna pantalla para la ventana; use --export-png o --export-csv para trabajar sin ella.</translation>
    </message>
    <message>
        <source>%1; written all the same: &apos;%2&apos;</source>
        <translation>%1; escrito de todos modos: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>its contents could not be made</source>
        <translation>no se pudo generar su contenido</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; the values are then not printed.
</source>
        <translation>Un ARCHIVO - es la salida estándar; los valores no se imprimen entonces.
</translation>
    </message>
    <message>
        <source>invalid CSV style &apos;%1&apos;: give plain or locale.</source>
        <translation>forma de CSV no válida &apos;%1&apos;: indique plain o locale.</translation>
    </message>
    <message>
        <source>--csv-style chooses the form of --export-csv&apos;s file: give both.</source>
        <translation>--csv-style elige la forma del archivo de --export-csv: indique ambos.</translation>
    </message>
    <message>
        <source>Shows the spectral exitance of a black body over wavelength, its maximum, its total power, the visible share and the colour in which it glows.
</source>
        <translation>Muestra la exitancia espectral de un cuerpo negro en función de la longitud de onda, su máximo, su potencia total, la fracción visible y el color con el que brilla.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Opciones:
</translation>
    </message>
    <message>
        <source>  --temperature K       start at K kelvin, a whole number from %1 to %2 (default %3)
</source>
        <translation>  --temperature K         empezar en K kelvin, un número entero de %1 a %2 (por defecto %3)
</translation>
    </message>
    <message>
        <source>  --scaling auto|fixed  automatic scaling, or the fixed scale of the 5800 K curve (default auto)
</source>
        <translation>  --scaling auto|fixed    escala automática, o la escala fija de la curva de 5800 K (por defecto auto)
</translation>
    </message>
    <message>
        <source>  --export-png FILE     write the plot picture to FILE (PNG), open no window
</source>
        <translation>  --export-png ARCHIVO    escribir la imagen de la curva en ARCHIVO (PNG), sin abrir ventana
</translation>
    </message>
    <message>
        <source>  --export-csv FILE     write the curve&apos;s values to FILE (CSV), open no window
</source>
        <translation>  --export-csv ARCHIVO    escribir los valores de la curva en ARCHIVO (CSV), sin abrir ventana
</translation>
    </message>
    <message>
        <source>  --csv-style plain|locale
                        the values with commas and a decimal point (default), or as the spreadsheets of the user&apos;s region read them
</source>
        <translation>  --csv-style plain|locale
                          los valores con comas y punto decimal (por defecto), o como los leen las hojas de cálculo de la región del usuario
</translation>
    </message>
    <message>
        <source>  -h, --help            show this help and exit
</source>
        <translation>  -h, --help              mostrar esta ayuda y salir
</translation>
    </message>
    <message>
        <source>  -v, --version         show the version and exit
</source>
        <translation>  -v, --version           mostrar la versión y salir
</translation>
    </message>
    <message>
        <source>With --export-png or --export-csv no display is needed: the program writes the files, prints the displayed values as name=value lines and exits.
</source>
        <translation>Con --export-png o --export-csv no hace falta pantalla: el programa escribe los archivos, imprime los valores mostrados como líneas nombre=valor y termina.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes options and one lesson file (.%2) only (see --help).</source>
        <translation>argumento inesperado &apos;%1&apos;: el programa solo acepta opciones y un archivo de lección (.%2) (véase --help).</translation>
    </message>
    <message>
        <source>a lesson sets the temperature and the scaling: give either the lesson or --temperature and --scaling.</source>
        <translation>una lección fija la temperatura y la escala: indique la lección o bien --temperature y --scaling.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [LESSON.vcurve]
</source>
        <translation>Uso: %1 [OPCIÓN]... [LECCIÓN.vcurve]
</translation>
    </message>
    <message>
        <source>  --lesson FILE         open the lesson FILE (.vcurve): its temperature, scaling, kept curves and plot position, in the window or in the exports; the same as giving FILE alone
</source>
        <translation>  --lesson ARCHIVO        abrir la lección ARCHIVO (.vcurve): su temperatura, escala, curvas guardadas y posición del gráfico, en la ventana o en las exportaciones; lo mismo que dar ARCHIVO solo
</translation>
    </message>
    <message>
        <source>--with-axes adds the axes to --export-png&apos;s picture: give both.</source>
        <translation>--with-axes añade los ejes a la imagen de --export-png: indique ambos.</translation>
    </message>
    <message>
        <source>  --with-axes           the picture with the axes, their values and the temperature, as the window shows them
</source>
        <translation>  --with-axes             la imagen con los ejes, sus valores y la temperatura, como los muestra la ventana
</translation>
    </message>
    <message>
        <source>--projector is a way to show the window, and an export opens none: give one or the other.</source>
        <translation>--projector es una forma de mostrar la ventana, y una exportación no abre ninguna: indique una cosa u otra.</translation>
    </message>
    <message>
        <source>  --projector           open the window in its projector view, scaled to fill the screen (F11 leaves it)
</source>
        <translation>  --projector             abrir la ventana en la vista para proyector, ampliada a toda la pantalla (F11 la deja)
</translation>
    </message>
    <message>
        <source>invalid band &apos;%1&apos;: give FROM:TO in whole nanometres, %2 ≤ FROM &lt; TO ≤ %3.</source>
        <translation>banda no válida &apos;%1&apos;: indique DESDE:HASTA en nanómetros enteros, %2 ≤ DESDE &lt; HASTA ≤ %3.</translation>
    </message>
    <message>
        <source>  --band FROM:TO        also print the power radiated between FROM and TO nm and its share of the total, as the visible share is worked out; opens no window
</source>
        <translation>  --band DESDE:HASTA      imprimir también la potencia irradiada entre DESDE y HASTA nm y su fracción del total, calculada como la fracción visible; no abre ventana
</translation>
    </message>
    <message>
        <source>only one export can write to standard output (&apos;-&apos;): give file names to the others.</source>
        <translation>solo una exportación puede escribir en la salida estándar (&apos;-&apos;): dé nombres de archivo a las demás.</translation>
    </message>
    <message>
        <source>two exports name &apos;%1&apos;: give different files.</source>
        <translation>dos exportaciones nombran &apos;%1&apos;: indique archivos distintos.</translation>
    </message>
    <message>
        <source>  --export-sound FILE   write the curve as sound to FILE (WAV): a three-second tone whose pitch follows the curve from 10 nm to 5000 nm; opens no window
</source>
        <translation>  --export-sound ARCHIVO  escribir la curva como sonido en ARCHIVO (WAV): un tono de tres segundos cuya altura sigue la curva de 10 nm a 5000 nm; no abre ventana
</translation>
    </message>
    <message>
        <source>%1 Allowed: --temperature K, --scaling auto|fixed, --export-png FILE, --export-csv FILE, --csv-style plain|locale, --with-axes, --log-scale, --lesson FILE, --projector, --band FROM:TO, --export-sound FILE, --help, --version.</source>
        <translation>%1 Permitido: --temperature K, --scaling auto|fixed, --export-png ARCHIVO, --export-csv ARCHIVO, --csv-style plain|locale, --with-axes, --log-scale, --lesson ARCHIVO, --projector, --band DESDE:HASTA, --export-sound ARCHIVO, --help, --version.</translation>
    </message>
    <message>
        <source>--log-scale draws --export-png&apos;s picture on a logarithmic axis: give both.</source>
        <translation>--log-scale dibuja la imagen de --export-png en un eje logarítmico: indique ambas.</translation>
    </message>
    <message>
        <source>  --log-scale           the picture and the axis values in the logarithmic view: six decades of spectral exitance
</source>
        <translation>  --log-scale             la imagen y los valores del eje en la vista logarítmica: seis décadas de exitancia espectral
</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>it changed while it was being written</source>
        <translation>cambió mientras se escribía</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is neither a regular file nor a device</source>
        <translation>no es ni un archivo normal ni un dispositivo</translation>
    </message>
</context>
<context>
    <name>InfoSheet</name>
    <message>
        <source>share</source>
        <comment>the visible share in the formula</comment>
        <translation>fracción</translation>
    </message>
    <message>
        <source>Black-body radiation</source>
        <translation>Radiación del cuerpo negro</translation>
    </message>
    <message>
        <source>A black body absorbs all radiation that falls on it. Heated, it glows with a spectrum that depends on its temperature alone.</source>
        <translation>Un cuerpo negro absorbe toda la radiación que le llega. Al calentarse brilla con un espectro que solo depende de su temperatura.</translation>
    </message>
    <message>
        <source>light bulb, 2500 K</source>
        <translation>bombilla, 2500 K</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>maximum near 7000 K</source>
        <translation>máximo cerca de 7000 K</translation>
    </message>
    <message>
        <source>spectral exitance: power radiated per m² of surface and per metre of wavelength, in W·m&lt;sup&gt;−3&lt;/sup&gt;</source>
        <translation>exitancia espectral: potencia radiada por m² de superficie y por metro de longitud de onda, en W·m&lt;sup&gt;−3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>wavelength, in m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</source>
        <translation>longitud de onda, en m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</translation>
    </message>
    <message>
        <source>absolute temperature, in K</source>
        <translation>temperatura absoluta, en K</translation>
    </message>
    <message>
        <source>Planck constant, 6.626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</source>
        <translation>constante de Planck, 6,626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</translation>
    </message>
    <message>
        <source>speed of light, 2.998·10&lt;sup&gt;8&lt;/sup&gt; m/s</source>
        <translation>velocidad de la luz, 2,998·10&lt;sup&gt;8&lt;/sup&gt; m/s</translation>
    </message>
    <message>
        <source>Boltzmann constant, 1.381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</source>
        <translation>constante de Boltzmann, 1,381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</translation>
    </message>
    <message>
        <source>base of the natural logarithm, 2.718…</source>
        <translation>base del logaritmo natural, 2,718…</translation>
    </message>
    <message>
        <source>Planck&apos;s law: the curve</source>
        <translation>Ley de Planck: la curva</translation>
    </message>
    <message>
        <source>At short wavelengths the exponential makes the curve drop steeply to zero; at long wavelengths it falls slowly, roughly as %1/%2&lt;sup&gt;4&lt;/sup&gt;. The vertical axis counts in units of the peak of the 5800 K curve, about 8.4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</source>
        <translation>En longitudes de onda cortas, la exponencial hace caer la curva bruscamente a cero; en las largas, desciende despacio, más o menos como %1/%2&lt;sup&gt;4&lt;/sup&gt;. El eje vertical cuenta en unidades del máximo de la curva de 5800 K, unos 8,4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>Wien&apos;s displacement law: the peak</source>
        <translation>Ley de desplazamiento de Wien: el máximo</translation>
    </message>
    <message>
        <source>%1 = 2.8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. The hotter the body, the shorter the wavelength of the peak: 2898 nm at 1000 K (infrared), 500 nm at 5800 K (the Sun), 97 nm at 30000 K (ultraviolet).</source>
        <translation>%1 = 2,8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. Cuanto más caliente está el cuerpo, más corta es la longitud de onda del máximo: 2898 nm a 1000 K (infrarrojo), 500 nm a 5800 K (el Sol), 97 nm a 30000 K (ultravioleta).</translation>
    </message>
    <message>
        <source>Stefan–Boltzmann law: the total power</source>
        <translation>Ley de Stefan-Boltzmann: la potencia total</translation>
    </message>
    <message>
        <source>%1 = 5.67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. The area under the curve is the total power per m². It grows as %2&lt;sup&gt;4&lt;/sup&gt;: twice the temperature, sixteen times the power (64.2 MW/m² at 5800 K).</source>
        <translation>%1 = 5,67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. El área bajo la curva es la potencia total por m². Crece como %2&lt;sup&gt;4&lt;/sup&gt;: el doble de temperatura, dieciséis veces la potencia (64,2 MW/m² a 5800 K).</translation>
    </message>
    <message>
        <source>The visible share</source>
        <translation>La fracción visible</translation>
    </message>
    <message>
        <source>The band the eye sees, %1 to %2, spans less than a factor of two in wavelength, but the curve is broad and lopsided: a quarter of its power lies below %3&lt;sub&gt;max&lt;/sub&gt;, three quarters above. So the share peaks, at about 47 %, when %3&lt;sub&gt;max&lt;/sub&gt; nears the blue end of the band (414 nm at 7000 K), not at the Sun&apos;s 5800 K; hotter still, the power moves on into the ultraviolet.</source>
        <translation>La banda que ve el ojo, de %1 a %2, abarca menos de un factor dos en longitud de onda, pero la curva es ancha y asimétrica: una cuarta parte de su potencia queda por debajo de %3&lt;sub&gt;max&lt;/sub&gt;, tres cuartas partes por encima. Por eso la fracción es máxima, cerca del 47 %, cuando %3&lt;sub&gt;max&lt;/sub&gt; se acerca al extremo azul de la banda (414 nm a 7000 K), no a los 5800 K del Sol; aún más caliente, la potencia pasa al ultravioleta.</translation>
    </message>
    <message>
        <source>The colour circle</source>
        <translation>El color global</translation>
    </message>
    <message>
        <source>How the glowing body looks: deep orange-red at 1000 K, white near 6500 K, pale blue at 30000 K. The colour is an estimate from formulas fitted to the temperature, not a colorimetric calculation. A screen shows only the colours inside its gamut, and the circle leaves out the brightness: a body at 1000 K glows far more dimly than shown, one at 30000 K far more glaringly.</source>
        <translation>Así se ve el cuerpo incandescente: rojo anaranjado intenso a 1000 K, blanco hacia 6500 K, azul pálido a 30000 K. El color es una estimación con fórmulas ajustadas a la temperatura, no un cálculo colorimétrico. Una pantalla solo muestra los colores de su gama, y el círculo omite el brillo: un cuerpo a 1000 K brilla mucho más débilmente de lo que se ve, uno a 30000 K de forma mucho más deslumbrante.</translation>
    </message>
    <message>
        <source>Automatic or fixed scaling</source>
        <translation>Escala automática o fija</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic on&lt;/b&gt;: every curve&apos;s peak reaches the same height; compare the shapes and the peak positions at a glance.</source>
        <translation>&lt;b&gt;Automática sí&lt;/b&gt;: el máximo de cada curva alcanza la misma altura; se comparan de un vistazo las formas y las posiciones de los máximos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic off&lt;/b&gt;: all curves share the scale of the 5800 K curve, so you see how strongly the exitance grows with the temperature: the peak as %1&lt;sup&gt;5&lt;/sup&gt;, the area as %1&lt;sup&gt;4&lt;/sup&gt;. At 3040 K the curve stays low; hotter curves soon rise beyond the top of the picture.</source>
        <translation>&lt;b&gt;Automática no&lt;/b&gt;: todas las curvas usan la escala de la curva de 5800 K, así se ve cuánto crece la exitancia con la temperatura: el máximo como %1&lt;sup&gt;5&lt;/sup&gt;, el área como %1&lt;sup&gt;4&lt;/sup&gt;. A 3040 K la curva queda baja; las curvas más calientes pronto sobrepasan el borde superior de la imagen.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>It could not be read: %1.</source>
        <translation>No se pudo leer: %1.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far more than a lesson needs.</source>
        <translation>Ocupa más de %1 KiB, mucho más de lo que necesita una lección.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>No es texto UTF-8.</translation>
    </message>
    <message>
        <source>It is damaged at line %1: cut short, or not a lesson&apos;s JSON.</source>
        <translation>Está dañada en la línea %1: cortada, o no es el JSON de una lección.</translation>
    </message>
    <message>
        <source>It is not a lesson file of this program.</source>
        <translation>No es un archivo de lección de este programa.</translation>
    </message>
    <message>
        <source>It was saved by a newer version of the program (lesson format %1; this version reads format %2).</source>
        <translation>La guardó una versión más nueva del programa (formato de lección %1; esta versión lee el formato %2).</translation>
    </message>
    <message>
        <source>Its field “%1” is missing.</source>
        <translation>Falta su campo «%1».</translation>
    </message>
    <message>
        <source>Its field “%1” is unknown to this version of the program.</source>
        <translation>Su campo «%1» es desconocido para esta versión del programa.</translation>
    </message>
    <message>
        <source>Its field “%1” has a value the program does not allow.</source>
        <translation>Su campo «%1» tiene un valor que el programa no admite.</translation>
    </message>
    <message>
        <source>The lesson “%1” was not opened. %2 Nothing was changed.</source>
        <translation>La lección «%1» no se abrió. %2 No se cambió nada.</translation>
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
        <translation>Visor de la radiación del cuerpo negro</translation>
    </message>
    <message>
        <source>Explore black-body radiation and its colour</source>
        <translation>Explora la radiación del cuerpo negro y su color</translation>
    </message>
    <message>
        <source>Vareldo Curve shows how the radiation of a black body changes with its temperature. For any temperature from 1000 K to 30000 K it draws the spectral exitance from 10 nm to 5000 nm over a picture of the spectrum, and beside the curve it gives the wavelength of the maximum (Wien&apos;s displacement law), the total radiated power (Stefan–Boltzmann law), the share of that power that falls into the visible band from 380 nm to 750 nm, and the colour in which the body glows.</source>
        <translation>Vareldo Curve muestra cómo cambia la radiación de un cuerpo negro con su temperatura. Para cualquier temperatura de 1000 K a 30000 K dibuja la exitancia espectral de 10 nm a 5000 nm sobre una imagen del espectro y, junto a la curva, da la longitud de onda del máximo (ley de desplazamiento de Wien), la potencia total radiada (ley de Stefan-Boltzmann), la fracción de esa potencia que cae en la banda visible de 380 nm a 750 nm y el color con el que brilla el cuerpo.</translation>
    </message>
    <message>
        <source>In class or on their own, teachers and students can:</source>
        <translation>En clase o por su cuenta, docentes y estudiantes pueden:</translation>
    </message>
    <message>
        <source>step the temperature by 10 K, 100 K or 1000 K and watch the maximum move to shorter wavelengths and the colour turn from deep red through white to blue as the body gets hotter</source>
        <translation>cambiar la temperatura en pasos de 10 K, 100 K o 1000 K y ver cómo el máximo se desplaza hacia longitudes de onda más cortas y el color pasa del rojo intenso al azul, pasando por el blanco, a medida que el cuerpo se calienta</translation>
    </message>
    <message>
        <source>jump to the Sun, Proxima Centauri, Regulus or a light bulb and compare their spectra, powers and colours</source>
        <translation>saltar al Sol, a Próxima Centauri, a Régulo o a una bombilla y comparar sus espectros, potencias y colores</translation>
    </message>
    <message>
        <source>switch automatic scaling off to draw every curve on the scale of the Sun&apos;s and see how steeply the radiated power grows with temperature</source>
        <translation>desactivar la escala automática para dibujar cada curva en la escala de la del Sol y ver con qué rapidez crece la potencia radiada con la temperatura</translation>
    </message>
    <message>
        <source>see why a light bulb sends most of its power out as infrared, and open the information panel for a chart of the visible share over the whole temperature range</source>
        <translation>ver por qué una bombilla emite la mayor parte de su potencia como infrarrojo y abrir la página de información con un gráfico de la fracción visible en todo el intervalo de temperaturas</translation>
    </message>
    <message>
        <source>The curve at 5800 K, about the temperature of the Sun&apos;s surface, with its maximum, total power, visible share and colour</source>
        <translation>La curva a 5800 K, aproximadamente la temperatura de la superficie del Sol, con su máximo, su potencia total, su fracción visible y su color</translation>
    </message>
    <message>
        <source>black body;blackbody;radiation;spectrum;wavelength;temperature;Planck;Wien;Stefan-Boltzmann;colour;color;infrared;star</source>
        <translation>cuerpo negro;radiación;radiación térmica;espectro;longitud de onda;temperatura;Planck;Wien;Stefan-Boltzmann;color;infrarrojo;estrella</translation>
    </message>
    <message>
        <source>The program needs no network and keeps no settings; it writes files only when asked to save the picture or the values.</source>
        <translation>El programa no necesita red y no guarda ninguna configuración; solo escribe archivos cuando se le pide guardar la imagen o los valores.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Vareldo Curve has ended.</source>
        <translation>Vareldo Curve ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ignored in the address: %1. The default is shown instead.</source>
        <extracomment>A notice under the window; %1 lists the refused parts of the page&apos;s address.</extracomment>
        <translation>Ignorado en la dirección: %1. Se muestra el valor predeterminado.</translation>
    </message>
    <message>
        <source>temperature (%1 to %2 K)</source>
        <extracomment>&quot;temperature&quot; is the address&apos;s parameter name and stays as it is.</extracomment>
        <translation>temperature (de %1 a %2 K)</translation>
    </message>
    <message>
        <source>scaling (auto or fixed)</source>
        <extracomment>&quot;scaling&quot;, &quot;auto&quot; and &quot;fixed&quot; are the address&apos;s words and stay as they are.</extracomment>
        <translation>scaling (auto o fixed)</translation>
    </message>
    <message>
        <source>lang (%1)</source>
        <extracomment>&quot;lang&quot; is the address&apos;s parameter name; %1 lists the languages.</extracomment>
        <translation>lang (%1)</translation>
    </message>
    <message>
        <source>Save values for this region&apos;s spreadsheets…</source>
        <extracomment>The plot&apos;s menu: the values as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Guardar valores para las hojas de cálculo de esta región…</translation>
    </message>
    <message>
        <source>kept (up to %1 temperatures from %2 to %3 K, each once)</source>
        <extracomment>&quot;kept&quot; is the address&apos;s parameter name; %1 is how many, %2 and %3 the range&apos;s ends.</extracomment>
        <translation>kept (hasta %1 temperaturas de %2 a %3 K, cada una una vez)</translation>
    </message>
    <message>
        <source>scroll (%1 to %2)</source>
        <extracomment>&quot;scroll&quot; is the address&apos;s parameter name; %1 and %2 are the range&apos;s ends.</extracomment>
        <translation>scroll (de %1 a %2)</translation>
    </message>
    <message>
        <source>Copy link to this view</source>
        <extracomment>The plot&apos;s menu: the page&apos;s address with its state, for a lesson link.</extracomment>
        <translation>Copiar el enlace a esta vista</translation>
    </message>
    <message>
        <source>Link to this view, copied: %1</source>
        <extracomment>A notice under the window; %1 is the address.</extracomment>
        <translation>Enlace a esta vista, copiado: %1</translation>
    </message>
    <message>
        <source>Link to this view: %1</source>
        <extracomment>A notice under the window where the browser lets nothing be copied; %1 is the address.</extracomment>
        <translation>Enlace a esta vista: %1</translation>
    </message>
    <message>
        <source>Save picture with the axes…</source>
        <extracomment>The plot&apos;s menu: the plot picture with the axes and the temperature around it.</extracomment>
        <translation>Guardar imagen con los ejes…</translation>
    </message>
    <message>
        <source>Save table for this region&apos;s spreadsheets…</source>
        <extracomment>The trials&apos; window: the table as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Guardar tabla para las hojas de cálculo de esta región…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PlotBackground</name>
    <message>
        <source>Wavelength</source>
        <extracomment>The caption of the horizontal axis, under the plot; the generator narrows and shrinks it to its box, but a shorter wording reads better.</extracomment>
        <translation>Longitud de onda</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vareldo Curve team</source>
        <translation>Equipo Vareldo</translation>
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
        <translation>longitud de</translation>
    </message>
    <message>
        <source>of the maximum</source>
        <translation>onda del máximo</translation>
    </message>
    <message>
        <source>total radiated power</source>
        <translation>potencia radiada</translation>
    </message>
    <message>
        <source>in the visible part </source>
        <extracomment>&quot;in the visible part &quot; and &quot;of the spectrum&quot; are one caption on two lines.</extracomment>
        <translation>en la parte visible </translation>
    </message>
    <message>
        <source>of the spectrum</source>
        <translation>del espectro</translation>
    </message>
    <message>
        <source>overall color</source>
        <translation>color global</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>step size</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>&quot;automatic&quot; and &quot;scaling&quot; are one caption on two lines; the words may change places.</extracomment>
        <translation>escala</translation>
    </message>
    <message>
        <source>scaling</source>
        <translation>autom.</translation>
    </message>
    <message>
        <source>on</source>
        <comment>automatic scaling</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <comment>automatic scaling</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Proxima Centauri</source>
        <translation>Próxima Centauri</translation>
    </message>
    <message>
        <source>Regulus</source>
        <translation>Régulo</translation>
    </message>
    <message>
        <source>Light Bulb</source>
        <translation>Bombilla</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Up and down arrows change the temperature by the step size</source>
        <translation>Las flechas arriba y abajo cambian la temperatura según el paso</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura en kelvin</translation>
    </message>
    <message>
        <source>Step size 10 K</source>
        <translation>Paso de 10 K</translation>
    </message>
    <message>
        <source>Step size 100 K</source>
        <translation>Paso de 100 K</translation>
    </message>
    <message>
        <source>Step size 1000 K</source>
        <translation>Paso de 1000 K</translation>
    </message>
    <message>
        <source>Automatic scaling on</source>
        <translation>Escala automática activada</translation>
    </message>
    <message>
        <source>Every curve&apos;s maximum reaches the top of the axis</source>
        <translation>El máximo de cada curva llega a lo alto del eje</translation>
    </message>
    <message>
        <source>Automatic scaling off</source>
        <translation>Escala automática desactivada</translation>
    </message>
    <message>
        <source>All curves share the scale of the 5800 K curve</source>
        <translation>Todas las curvas usan la escala de la curva de 5800 K</translation>
    </message>
    <message>
        <source>Sun, 5800 K</source>
        <translation>Sol, 5800 K</translation>
    </message>
    <message>
        <source>Proxima Centauri, 3040 K</source>
        <translation>Próxima Centauri, 3040 K</translation>
    </message>
    <message>
        <source>Regulus, 13000 K</source>
        <translation>Régulo, 13000 K</translation>
    </message>
    <message>
        <source>Light bulb, 2500 K</source>
        <translation>Bombilla, 2500 K</translation>
    </message>
    <message>
        <source>Wavelength of the maximum</source>
        <translation>Longitud de onda del máximo</translation>
    </message>
    <message>
        <source>Wavelength of the maximum in nanometres</source>
        <translation>Longitud de onda del máximo en nanómetros</translation>
    </message>
    <message>
        <source>Total radiated power</source>
        <translation>Potencia radiada</translation>
    </message>
    <message>
        <source>Total radiated power in megawatts per square metre</source>
        <translation>Potencia radiada en megavatios por metro cuadrado</translation>
    </message>
    <message>
        <source>Visible share</source>
        <translation>Fracción visible</translation>
    </message>
    <message>
        <source>Share of the total power radiated between 380 nm and 750 nm, in percent</source>
        <translation>Fracción de la potencia total radiada entre 380 nm y 750 nm, en porcentaje</translation>
    </message>
    <message>
        <source>Overall colour</source>
        <translation>Color global</translation>
    </message>
    <message>
        <source>Spectral exitance curve</source>
        <translation>Curva de exitancia espectral</translation>
    </message>
    <message>
        <source>The curve over wavelength from 10 nm to 5000 nm, the visible spectrum under it</source>
        <translation>La curva en función de la longitud de onda de 10 nm a 5000 nm, con el espectro visible debajo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve</source>
        <translation>Muestra una página sobre la física de la curva</translation>
    </message>
    <message>
        <source>Close the information</source>
        <translation>Cerrar la información</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3 (%4)</source>
        <translation>Rojo %1, verde %2, azul %3 (%4)</translation>
    </message>
    <message>
        <source>Raises or lowers the temperature of the black body by the step size.
With the temperature field focused: Up/Down keys or the mouse wheel.</source>
        <translation>Sube o baja la temperatura del cuerpo negro según el paso.
Con el campo de temperatura activo: teclas arriba/abajo o la rueda del ratón.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 10 K.</source>
        <translation>Cada paso de las flechas o de las teclas arriba/abajo cambia la temperatura en 10 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 100 K.</source>
        <translation>Cada paso de las flechas o de las teclas arriba/abajo cambia la temperatura en 100 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 1000 K.</source>
        <translation>Cada paso de las flechas o de las teclas arriba/abajo cambia la temperatura en 1000 K.</translation>
    </message>
    <message>
        <source>Automatic scaling: every curve is stretched so that its maximum reaches the
top of the axis, which makes the shapes of the curves easy to compare.</source>
        <translation>Escala automática: cada curva se estira para que su máximo llegue a lo alto
del eje, lo que facilita comparar las formas de las curvas.</translation>
    </message>
    <message>
        <source>Fixed scaling: all curves share the scale of the 5800 K curve, so their
heights compare directly; hotter curves rise far out of the picture.</source>
        <translation>Escala fija: todas las curvas usan la escala de la curva de 5800 K, así sus
alturas se comparan directamente; las curvas más calientes salen muy por encima de la imagen.</translation>
    </message>
    <message>
        <source>5800 K: the surface of the Sun, which shines brightest in green-blue light.</source>
        <translation>5800 K: la superficie del Sol, que brilla más en la luz verde azulada.</translation>
    </message>
    <message>
        <source>3040 K: the surface of Proxima Centauri, a cool red dwarf and the star
nearest to the Sun.</source>
        <translation>3040 K: la superficie de Próxima Centauri, una enana roja fría y la estrella
más cercana al Sol.</translation>
    </message>
    <message>
        <source>13000 K: the surface of Regulus, a hot blue-white star.</source>
        <translation>13000 K: la superficie de Régulo, una estrella caliente blanco-azulada.</translation>
    </message>
    <message>
        <source>2500 K: the glowing filament of an incandescent light bulb.</source>
        <translation>2500 K: el filamento incandescente de una bombilla.</translation>
    </message>
    <message>
        <source>Wavelength at which the body radiates most, in nanometres (nm).
Wien&apos;s displacement law: maximum wavelength = 2.8978 mm·K ÷ temperature.</source>
        <translation>Longitud de onda a la que el cuerpo radia más, en nanómetros (nm).
Ley de desplazamiento de Wien: longitud de onda del máximo = 2,8978 mm·K ÷ temperatura.</translation>
    </message>
    <message>
        <source>Power radiated by each square metre of the surface, over all wavelengths,
in megawatts per square metre (MW/m²).
Stefan–Boltzmann law: power = 5.67 × 10⁻⁸ W/(m²·K⁴) × temperature⁴.</source>
        <translation>Potencia radiada por cada metro cuadrado de la superficie, en todas las longitudes
de onda, en megavatios por metro cuadrado (MW/m²).
Ley de Stefan-Boltzmann: potencia = 5,67 × 10⁻⁸ W/(m²·K⁴) × temperatura⁴.</translation>
    </message>
    <message>
        <source>Share of the total radiated power that falls into the visible band,
from 380 nm (violet) to 750 nm (red), in percent (%).</source>
        <translation>Fracción de la potencia total radiada que cae en la banda visible,
de 380 nm (violeta) a 750 nm (rojo), en porcentaje (%).</translation>
    </message>
    <message>
        <source>Top value of the vertical axis: spectral exitance at the top tick, in units of the maximum at 5800 K</source>
        <translation>Valor superior del eje vertical: exitancia espectral en la marca superior, en unidades del máximo a 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the top tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitancia espectral en la marca superior, como múltiplo del valor más alto
de la curva de 5800 K.</translation>
    </message>
    <message>
        <source>Middle value of the vertical axis: spectral exitance at the middle tick, in units of the maximum at 5800 K</source>
        <translation>Valor central del eje vertical: exitancia espectral en la marca central, en unidades del máximo a 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the middle tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitancia espectral en la marca central, como múltiplo del valor más alto
de la curva de 5800 K.</translation>
    </message>
    <message>
        <source>The colour in which the body glows, estimated from its temperature by a fit.
It is an estimate: the colour seen also depends on the eye, the brightness
and the screen, and very cool bodies glow too faintly to be seen at all.</source>
        <translation>El color con el que brilla el cuerpo, estimado a partir de su temperatura.
Es una estimación: el color que se ve depende también del ojo, del brillo
y de la pantalla, y los cuerpos muy fríos brillan demasiado poco para verse.</translation>
    </message>
    <message>
        <source>Spectral exitance: the power radiated per square metre and per metre of
wavelength, from 10 nm to 5000 nm (Planck&apos;s law). The coloured band is the
visible spectrum. The scroll bar or the mouse wheel moves along it.</source>
        <translation>Exitancia espectral: la potencia radiada por metro cuadrado y por metro de
longitud de onda, de 10 nm a 5000 nm (ley de Planck). La banda de colores es el
espectro visible. La barra de desplazamiento o la rueda del ratón la recorren.</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve.</source>
        <translation>Muestra una página sobre la física de la curva.</translation>
    </message>
    <message>
        <source>Hides the information page again (Escape does the same).</source>
        <translation>Oculta de nuevo la página de información (la tecla Esc también).</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Sale del programa.</translation>
    </message>
    <message>
        <source>Temperature of the black body in kelvin (K), 1000 K to 30000 K.
Up/Down change it by the step size, Page Up/Page Down by 1000 K.
Type a whole number and press Enter to go to it at once.</source>
        <translation>Temperatura del cuerpo negro en kelvin (K), de 1000 K a 30000 K.
Arriba/Abajo la cambian según el paso, Re Pág/Av Pág en 1000 K.
Escriba un número entero y pulse Intro para ir a él directamente.</translation>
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
        <translation>el máximo</translation>
    </message>
    <message>
        <source>the start of the visible band</source>
        <translation>el inicio de la banda visible</translation>
    </message>
    <message>
        <source>the end of the visible band</source>
        <translation>el final de la banda visible</translation>
    </message>
    <message>
        <source>the start of the marked band</source>
        <translation>el inicio de la banda marcada</translation>
    </message>
    <message>
        <source>the end of the marked band</source>
        <translation>el final de la banda marcada</translation>
    </message>
    <message>
        <source>%1 nm, %2 W per square metre per nanometre, %3 % of the maximum</source>
        <translation>%1 nm, %2 vatios por metro cuadrado y nanómetro, %3 % del máximo</translation>
    </message>
    <message>
        <source>%1; here: %2</source>
        <extracomment>%1 is the position on the curve, %2 the landmarks there, such as &quot;the maximum&quot;.</extracomment>
        <translation>%1; aquí: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Band from %1 to %2 nm
%3 W/m²
%4 % of the total power</source>
        <translation>Banda de %1 a %2 nm
%3 W/m²
%4 % de la potencia total</translation>
    </message>
    <message>
        <source>Cursor on the curve</source>
        <translation>Cursor sobre la curva</translation>
    </message>
    <message>
        <source>Start of the marked band</source>
        <translation>Inicio de la banda marcada</translation>
    </message>
    <message>
        <source>End of the marked band</source>
        <translation>Final de la banda marcada</translation>
    </message>
    <message>
        <source>Power in the marked band</source>
        <translation>Potencia en la banda marcada</translation>
    </message>
</context>
<context>
    <name>ui::CurvePlayer</name>
    <message>
        <source>No sound device can play the curve&apos;s sounds, so they stay silent. Everything else works as before.</source>
        <translation>Ningún dispositivo de sonido puede reproducir los sonidos de la curva, así que quedan en silencio. Todo lo demás funciona como antes.</translation>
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
        <translation>&amp;Guardar esta curva</translation>
    </message>
    <message>
        <source>C&amp;lear kept curves</source>
        <translation>&amp;Borrar las curvas guardadas</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <source>Save &amp;values…</source>
        <translation>Guardar &amp;valores…</translation>
    </message>
    <message>
        <source>Right-click for the curve menu:</source>
        <translation>Clic derecho para el menú de la curva:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>No se pudo guardar la imagen como «%1»: %2. Un archivo ya existente no cambia.</translation>
    </message>
    <message>
        <source>The values could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>No se pudieron guardar los valores como «%1»: %2. Un archivo ya existente no cambia.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Guardar valores</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>F6 takes the keyboard to the plot: Left, Right, Home and End move along it.</source>
        <translation>F6 lleva el teclado al gráfico: Izquierda, Derecha, Inicio y Fin lo recorren.</translation>
    </message>
    <message>
        <source>CSV tables for this region&apos;s spreadsheets (*.csv)</source>
        <translation>Tablas CSV para las hojas de cálculo de esta región (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Open lesson…</source>
        <translation>&amp;Abrir lección…</translation>
    </message>
    <message>
        <source>Save less&amp;on…</source>
        <translation>Guardar lecci&amp;ón…</translation>
    </message>
    <message>
        <source>The lesson could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>No se pudo guardar la lección como «%1»: %2. Un archivo ya existente queda sin cambios.</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lecciones (*.%1)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>PNG pictures with the axes (*.png)</source>
        <translation>Imágenes PNG con los ejes (*.png)</translation>
    </message>
    <message>
        <source>&amp;Projector view</source>
        <translation>Vista para &amp;proyector</translation>
    </message>
    <message>
        <source>&amp;Record this trial</source>
        <translation>&amp;Registrar este ensayo</translation>
    </message>
    <message>
        <source>The trials could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>No se pudieron guardar los ensayos como «%1»: %2. Un archivo ya existente queda sin cambios.</translation>
    </message>
    <message>
        <source>Save trials</source>
        <translation>Guardar ensayos</translation>
    </message>
    <message>
        <source>&amp;Explore the curve</source>
        <translation>&amp;Explorar la curva</translation>
    </message>
    <message>
        <source>Pl&amp;ay the curve</source>
        <translation>Re&amp;producir la curva</translation>
    </message>
    <message>
        <source>&amp;Band markers</source>
        <translation>Marcadores de &amp;banda</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic view</source>
        <translation>Vista lo&amp;garítmica</translation>
    </message>
</context>
<context>
    <name>ui::PlotView</name>
    <message>
        <source>The built-in plot picture is damaged: it has %1 × %2 pixels instead of %3 × %4. The curve cannot be drawn.</source>
        <translation>La imagen incorporada del gráfico está dañada: tiene %1 × %2 píxeles en lugar de %3 × %4. No se puede dibujar la curva.</translation>
    </message>
    <message>
        <source>The curve cannot be drawn: the plot could not be set up when the window opened.</source>
        <translation>No se puede dibujar la curva: el gráfico no pudo prepararse al abrir la ventana.</translation>
    </message>
    <message>
        <source>Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home and End move along the plot.</source>
        <translation>Se muestran las longitudes de onda de %1 nm a %2 nm. Izquierda y Derecha, Re Pág y Av Pág, Inicio y Fin se mueven a lo largo del gráfico.</translation>
    </message>
    <message>
        <source>Position along the plot</source>
        <translation>Posición a lo largo del gráfico</translation>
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
%3 % del máximo</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valor bajo el puntero</translation>
    </message>
</context>
<context>
    <name>ui::TrialsWindow</name>
    <message>
        <source>&amp;Save table…</source>
        <translation>&amp;Guardar tabla…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Temperature (K)</source>
        <translation>Temperatura (K)</translation>
    </message>
    <message>
        <source>Wavelength of the maximum (nm)</source>
        <translation>Longitud de onda del máximo (nm)</translation>
    </message>
    <message>
        <source>Total power (MW/m²)</source>
        <translation>Potencia total (MW/m²)</translation>
    </message>
    <message>
        <source>Visible share (%)</source>
        <translation>Fracción visible (%)</translation>
    </message>
    <message>
        <source>λmax · T (m·K)</source>
        <translation>λmax · T (m·K)</translation>
    </message>
    <message>
        <source>Power ÷ T⁴ (W/(m²·K⁴))</source>
        <translation>Potencia ÷ T⁴ (W/(m²·K⁴))</translation>
    </message>
</context>
<context>
    <name>ui::TypedTemperature</name>
    <message>
        <source>Type a temperature in kelvin, from %1 to %2, then press Enter.</source>
        <translation>Escriba una temperatura en kelvin, de %1 a %2, y pulse Intro.</translation>
    </message>
    <message>
        <source>Type a whole number of kelvin, digits only, from %1 to %2.</source>
        <translation>Escriba un número entero de kelvin, solo cifras, de %1 a %2.</translation>
    </message>
    <message>
        <source>The lowest temperature is %1 K.</source>
        <translation>La temperatura más baja es %1 K.</translation>
    </message>
    <message>
        <source>The highest temperature is %2 K.</source>
        <translation>La temperatura más alta es %2 K.</translation>
    </message>
    <message>
        <source>The temperature stays at %1 K.</source>
        <translation>La temperatura sigue en %1 K.</translation>
    </message>
</context>
</TS>
