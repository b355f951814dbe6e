<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error interrupted the last action.</source>
        <translation>Um erro inesperado interrompeu a última ação.</translation>
    </message>
    <message>
        <source>the overall colour</source>
        <translation>a cor global</translation>
    </message>
    <message>
        <source>the wavelength of the maximum and the total power</source>
        <translation>o comprimento de onda do máximo e a potência irradiada</translation>
    </message>
    <message>
        <source>the wavelength of the maximum</source>
        <translation>o comprimento de onda do máximo</translation>
    </message>
    <message>
        <source>the total power</source>
        <translation>a potência irradiada</translation>
    </message>
    <message>
        <source>the curve scale</source>
        <translation>a escala da curva</translation>
    </message>
    <message>
        <source>the axis labels</source>
        <translation>os valores do eixo</translation>
    </message>
    <message>
        <source>the curve</source>
        <translation>a curva</translation>
    </message>
    <message>
        <source>the visible share</source>
        <translation>a fração visível</translation>
    </message>
    <message>
        <source>the reference scale</source>
        <translation>a escala de referência</translation>
    </message>
    <message>
        <source>Floating-point invalid operation while computing %1 at %2 K.</source>
        <translation>Operação inválida de ponto flutuante ao calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>Floating-point division by zero while computing %1 at %2 K.</source>
        <translation>Divisão por zero de ponto flutuante ao calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>Floating-point overflow while computing %1 at %2 K.</source>
        <translation>Estouro de ponto flutuante ao calcular %1 a %2 K.</translation>
    </message>
    <message>
        <source>a kept curve</source>
        <translation>uma curva mantida</translation>
    </message>
    <message>
        <source>the table of values</source>
        <translation>a tabela de valores</translation>
    </message>
    <message>
        <source>the readout</source>
        <translation>a leitura</translation>
    </message>
</context>
<context>
    <name>AxisCaption</name>
    <message>
        <source>Spectral Radiance</source>
        <extracomment>The quantity on the vertical axis: the spectral exitance, in W·m⁻³ (the English words are kept for the English picture). A line break sets the caption on two lines.</extracomment>
        <translation>Exitância espectral</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>invalid temperature &apos;%1&apos;: give a whole number of kelvin from %2 to %3.</source>
        <translation>temperatura inválida &apos;%1&apos;: informe um número inteiro de kelvin de %2 a %3.</translation>
    </message>
    <message>
        <source>invalid scaling &apos;%1&apos;: give auto or fixed.</source>
        <translation>escala inválida &apos;%1&apos;: informe auto ou fixed.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv both name &apos;%1&apos;: give two different files.</source>
        <translation>--export-png e --export-csv indicam ambos &apos;%1&apos;: informe dois arquivos diferentes.</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --export-png or --export-csv to work without one.</source>
        <translation>%1: não há tela onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY está definida); use --export-png ou --export-csv para trabalhar sem ela.</translation>
    </message>
    <message>
        <source>%1: cannot write &apos;%2&apos;: %3</source>
        <translation>%1: não é possível gravar &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>argument &apos;%1&apos; is not valid text in the system&apos;s encoding; give names that are.</source>
        <translation>o argumento &apos;%1&apos; não é texto válido na codificação do sistema; use nomes que sejam.</translation>
    </message>
    <message>
        <source>--export-png and --export-csv cannot both write to standard output (&apos;-&apos;): give a file name to one of them.</source>
        <translation>--export-png e --export-csv não podem ambos escrever na saída padrão (&apos;-&apos;): dê um nome de arquivo a um deles.</translation>
    </message>
    <message>
        <source>%1: no display could be opened for the window; use --export-png or --export-csv to work without one.</source>
        <translation>%1: não foi possível abrir nenhuma tela para a janela; use --export-png ou --export-csv para trabalhar sem ela.</translation>
    </message>
    <message>
        <source>%1; written all the same: &apos;%2&apos;</source>
        <translation>%1; escrito mesmo assim: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>its contents could not be made</source>
        <translation>não foi possível gerar seu conteúdo</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; the values are then not printed.
</source>
        <translation>Um ARQUIVO - é a saída padrão; os valores então não são impressos.
</translation>
    </message>
    <message>
        <source>invalid CSV style &apos;%1&apos;: give plain or locale.</source>
        <translation>formato de CSV inválido &apos;%1&apos;: informe plain ou locale.</translation>
    </message>
    <message>
        <source>--csv-style chooses the form of --export-csv&apos;s file: give both.</source>
        <translation>--csv-style escolhe o formato do arquivo de --export-csv: informe os dois.</translation>
    </message>
    <message>
        <source>Shows the spectral exitance of a black body over wavelength, its maximum, its total power, the visible share and the colour in which it glows.
</source>
        <translation>Mostra a exitância espectral de um corpo negro em função do comprimento de onda, seu máximo, sua potência total, a fração visível e a cor com que ele brilha.
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Opções:
</translation>
    </message>
    <message>
        <source>  --temperature K       start at K kelvin, a whole number from %1 to %2 (default %3)
</source>
        <translation>  --temperature K         começar em K kelvin, um número inteiro de %1 a %2 (padrão %3)
</translation>
    </message>
    <message>
        <source>  --scaling auto|fixed  automatic scaling, or the fixed scale of the 5800 K curve (default auto)
</source>
        <translation>  --scaling auto|fixed    escala automática, ou a escala fixa da curva de 5800 K (padrão auto)
</translation>
    </message>
    <message>
        <source>  --export-png FILE     write the plot picture to FILE (PNG), open no window
</source>
        <translation>  --export-png ARQUIVO    gravar a imagem da curva em ARQUIVO (PNG), sem abrir janela
</translation>
    </message>
    <message>
        <source>  --export-csv FILE     write the curve&apos;s values to FILE (CSV), open no window
</source>
        <translation>  --export-csv ARQUIVO    gravar os valores da curva em ARQUIVO (CSV), sem abrir janela
</translation>
    </message>
    <message>
        <source>  --csv-style plain|locale
                        the values with commas and a decimal point (default), or as the spreadsheets of the user&apos;s region read them
</source>
        <translation>  --csv-style plain|locale
                          os valores com vírgulas e ponto decimal (padrão), ou como as planilhas da região do usuário os leem
</translation>
    </message>
    <message>
        <source>  -h, --help            show this help and exit
</source>
        <translation>  -h, --help              mostrar esta ajuda e sair
</translation>
    </message>
    <message>
        <source>  -v, --version         show the version and exit
</source>
        <translation>  -v, --version           mostrar a versão e sair
</translation>
    </message>
    <message>
        <source>With --export-png or --export-csv no display is needed: the program writes the files, prints the displayed values as name=value lines and exits.
</source>
        <translation>Com --export-png ou --export-csv não é preciso tela: o programa grava os arquivos, imprime os valores exibidos como linhas nome=valor e termina.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes options and one lesson file (.%2) only (see --help).</source>
        <translation>argumento inesperado &apos;%1&apos;: o programa aceita apenas opções e um arquivo de lição (.%2) (veja --help).</translation>
    </message>
    <message>
        <source>a lesson sets the temperature and the scaling: give either the lesson or --temperature and --scaling.</source>
        <translation>uma lição define a temperatura e a escala: informe a lição ou então --temperature e --scaling.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [LESSON.vcurve]
</source>
        <translation>Uso: %1 [OPÇÃO]... [LIÇÃO.vcurve]
</translation>
    </message>
    <message>
        <source>  --lesson FILE         open the lesson FILE (.vcurve): its temperature, scaling, kept curves and plot position, in the window or in the exports; the same as giving FILE alone
</source>
        <translation>  --lesson ARQUIVO        abrir a lição ARQUIVO (.vcurve): sua temperatura, escala, curvas mantidas e posição do gráfico, na janela ou nas exportações; o mesmo que dar ARQUIVO sozinho
</translation>
    </message>
    <message>
        <source>--with-axes adds the axes to --export-png&apos;s picture: give both.</source>
        <translation>--with-axes acrescenta os eixos à imagem de --export-png: informe os dois.</translation>
    </message>
    <message>
        <source>  --with-axes           the picture with the axes, their values and the temperature, as the window shows them
</source>
        <translation>  --with-axes             a imagem com os eixos, seus valores e a temperatura, como a janela os mostra
</translation>
    </message>
    <message>
        <source>--projector is a way to show the window, and an export opens none: give one or the other.</source>
        <translation>--projector é um modo de mostrar a janela, e uma exportação não abre nenhuma: informe um ou outro.</translation>
    </message>
    <message>
        <source>  --projector           open the window in its projector view, scaled to fill the screen (F11 leaves it)
</source>
        <translation>  --projector             abrir a janela na vista para projetor, ampliada para a tela inteira (F11 sai dela)
</translation>
    </message>
    <message>
        <source>invalid band &apos;%1&apos;: give FROM:TO in whole nanometres, %2 ≤ FROM &lt; TO ≤ %3.</source>
        <translation>faixa inválida &apos;%1&apos;: informe DE:ATÉ em nanômetros inteiros, %2 ≤ DE &lt; ATÉ ≤ %3.</translation>
    </message>
    <message>
        <source>  --band FROM:TO        also print the power radiated between FROM and TO nm and its share of the total, as the visible share is worked out; opens no window
</source>
        <translation>  --band DE:ATÉ           imprimir também a potência irradiada entre DE e ATÉ nm e sua fração do total, calculada como a fração visível; não abre janela
</translation>
    </message>
    <message>
        <source>only one export can write to standard output (&apos;-&apos;): give file names to the others.</source>
        <translation>apenas uma exportação pode gravar na saída padrão (&apos;-&apos;): dê nomes de arquivo às outras.</translation>
    </message>
    <message>
        <source>two exports name &apos;%1&apos;: give different files.</source>
        <translation>duas exportações nomeiam &apos;%1&apos;: informe arquivos diferentes.</translation>
    </message>
    <message>
        <source>  --export-sound FILE   write the curve as sound to FILE (WAV): a three-second tone whose pitch follows the curve from 10 nm to 5000 nm; opens no window
</source>
        <translation>  --export-sound ARQUIVO  gravar a curva como som em ARQUIVO (WAV): um tom de três segundos cuja altura segue a curva de 10 nm a 5000 nm; não abre janela
</translation>
    </message>
    <message>
        <source>%1 Allowed: --temperature K, --scaling auto|fixed, --export-png FILE, --export-csv FILE, --csv-style plain|locale, --with-axes, --log-scale, --lesson FILE, --projector, --band FROM:TO, --export-sound FILE, --help, --version.</source>
        <translation>%1 Permitido: --temperature K, --scaling auto|fixed, --export-png ARQUIVO, --export-csv ARQUIVO, --csv-style plain|locale, --with-axes, --log-scale, --lesson ARQUIVO, --projector, --band DE:ATÉ, --export-sound ARQUIVO, --help, --version.</translation>
    </message>
    <message>
        <source>--log-scale draws --export-png&apos;s picture on a logarithmic axis: give both.</source>
        <translation>--log-scale desenha a imagem de --export-png em um eixo logarítmico: informe ambas.</translation>
    </message>
    <message>
        <source>  --log-scale           the picture and the axis values in the logarithmic view: six decades of spectral exitance
</source>
        <translation>  --log-scale             a imagem e os valores do eixo na vista logarítmica: seis décadas de exitância espectral
</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>it changed while it was being written</source>
        <translation>mudou enquanto era escrito</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is neither a regular file nor a device</source>
        <translation>não é nem um arquivo comum nem um dispositivo</translation>
    </message>
</context>
<context>
    <name>InfoSheet</name>
    <message>
        <source>share</source>
        <comment>the visible share in the formula</comment>
        <translation>fração</translation>
    </message>
    <message>
        <source>Black-body radiation</source>
        <translation>Radiação de corpo negro</translation>
    </message>
    <message>
        <source>A black body absorbs all radiation that falls on it. Heated, it glows with a spectrum that depends on its temperature alone.</source>
        <translation>Um corpo negro absorve toda a radiação que incide sobre ele. Aquecido, ele brilha com um espectro que depende apenas da sua temperatura.</translation>
    </message>
    <message>
        <source>light bulb, 2500 K</source>
        <translation>lâmpada, 2500 K</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>maximum near 7000 K</source>
        <translation>máximo perto de 7000 K</translation>
    </message>
    <message>
        <source>spectral exitance: power radiated per m² of surface and per metre of wavelength, in W·m&lt;sup&gt;−3&lt;/sup&gt;</source>
        <translation>exitância espectral: potência irradiada por m² de superfície e por metro de comprimento de onda, em W·m&lt;sup&gt;−3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>wavelength, in m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</source>
        <translation>comprimento de onda, em m (1 nm = 10&lt;sup&gt;−9&lt;/sup&gt; m)</translation>
    </message>
    <message>
        <source>absolute temperature, in K</source>
        <translation>temperatura absoluta, em K</translation>
    </message>
    <message>
        <source>Planck constant, 6.626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</source>
        <translation>constante de Planck, 6,626·10&lt;sup&gt;−34&lt;/sup&gt; J·s</translation>
    </message>
    <message>
        <source>speed of light, 2.998·10&lt;sup&gt;8&lt;/sup&gt; m/s</source>
        <translation>velocidade da luz, 2,998·10&lt;sup&gt;8&lt;/sup&gt; m/s</translation>
    </message>
    <message>
        <source>Boltzmann constant, 1.381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</source>
        <translation>constante de Boltzmann, 1,381·10&lt;sup&gt;−23&lt;/sup&gt; J/K</translation>
    </message>
    <message>
        <source>base of the natural logarithm, 2.718…</source>
        <translation>base do logaritmo natural, 2,718…</translation>
    </message>
    <message>
        <source>Planck&apos;s law: the curve</source>
        <translation>Lei de Planck: a curva</translation>
    </message>
    <message>
        <source>At short wavelengths the exponential makes the curve drop steeply to zero; at long wavelengths it falls slowly, roughly as %1/%2&lt;sup&gt;4&lt;/sup&gt;. The vertical axis counts in units of the peak of the 5800 K curve, about 8.4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</source>
        <translation>Em comprimentos de onda curtos, a exponencial faz a curva cair bruscamente a zero; nos longos, ela cai devagar, aproximadamente como %1/%2&lt;sup&gt;4&lt;/sup&gt;. O eixo vertical conta em unidades do máximo da curva de 5800 K, cerca de 8,4·10&lt;sup&gt;13&lt;/sup&gt; W·m&lt;sup&gt;−3&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>Wien&apos;s displacement law: the peak</source>
        <translation>Lei do deslocamento de Wien: o máximo</translation>
    </message>
    <message>
        <source>%1 = 2.8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. The hotter the body, the shorter the wavelength of the peak: 2898 nm at 1000 K (infrared), 500 nm at 5800 K (the Sun), 97 nm at 30000 K (ultraviolet).</source>
        <translation>%1 = 2,8978·10&lt;sup&gt;−3&lt;/sup&gt; m·K. Quanto mais quente o corpo, mais curto o comprimento de onda do máximo: 2898 nm a 1000 K (infravermelho), 500 nm a 5800 K (o Sol), 97 nm a 30000 K (ultravioleta).</translation>
    </message>
    <message>
        <source>Stefan–Boltzmann law: the total power</source>
        <translation>Lei de Stefan-Boltzmann: a potência total</translation>
    </message>
    <message>
        <source>%1 = 5.67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. The area under the curve is the total power per m². It grows as %2&lt;sup&gt;4&lt;/sup&gt;: twice the temperature, sixteen times the power (64.2 MW/m² at 5800 K).</source>
        <translation>%1 = 5,67·10&lt;sup&gt;−8&lt;/sup&gt; W·m&lt;sup&gt;−2&lt;/sup&gt;·K&lt;sup&gt;−4&lt;/sup&gt;. A área sob a curva é a potência total por m². Ela cresce com %2&lt;sup&gt;4&lt;/sup&gt;: o dobro da temperatura, dezesseis vezes a potência (64,2 MW/m² a 5800 K).</translation>
    </message>
    <message>
        <source>The visible share</source>
        <translation>A fração visível</translation>
    </message>
    <message>
        <source>The band the eye sees, %1 to %2, spans less than a factor of two in wavelength, but the curve is broad and lopsided: a quarter of its power lies below %3&lt;sub&gt;max&lt;/sub&gt;, three quarters above. So the share peaks, at about 47 %, when %3&lt;sub&gt;max&lt;/sub&gt; nears the blue end of the band (414 nm at 7000 K), not at the Sun&apos;s 5800 K; hotter still, the power moves on into the ultraviolet.</source>
        <translation>A faixa que o olho vê, de %1 a %2, abrange menos de um fator dois em comprimento de onda, mas a curva é larga e assimétrica: um quarto de sua potência fica abaixo de %3&lt;sub&gt;max&lt;/sub&gt;, três quartos acima. Por isso a fração é máxima, cerca de 47 %, quando %3&lt;sub&gt;max&lt;/sub&gt; se aproxima do extremo azul da faixa (414 nm a 7000 K), e não nos 5800 K do Sol; ainda mais quente, a potência passa para o ultravioleta.</translation>
    </message>
    <message>
        <source>The colour circle</source>
        <translation>A cor global</translation>
    </message>
    <message>
        <source>How the glowing body looks: deep orange-red at 1000 K, white near 6500 K, pale blue at 30000 K. The colour is an estimate from formulas fitted to the temperature, not a colorimetric calculation. A screen shows only the colours inside its gamut, and the circle leaves out the brightness: a body at 1000 K glows far more dimly than shown, one at 30000 K far more glaringly.</source>
        <translation>Como o corpo incandescente aparece: vermelho-alaranjado escuro a 1000 K, branco perto de 6500 K, azul-claro a 30000 K. A cor é uma estimativa por fórmulas ajustadas à temperatura, não um cálculo colorimétrico. Uma tela só mostra as cores dentro de sua gama, e o círculo omite o brilho: um corpo a 1000 K brilha muito mais fraco do que o mostrado, um a 30000 K de modo muito mais ofuscante.</translation>
    </message>
    <message>
        <source>Automatic or fixed scaling</source>
        <translation>Escala automática ou fixa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic on&lt;/b&gt;: every curve&apos;s peak reaches the same height; compare the shapes and the peak positions at a glance.</source>
        <translation>&lt;b&gt;Automática sim&lt;/b&gt;: o máximo de cada curva atinge a mesma altura; compare de relance as formas e as posições dos máximos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Automatic off&lt;/b&gt;: all curves share the scale of the 5800 K curve, so you see how strongly the exitance grows with the temperature: the peak as %1&lt;sup&gt;5&lt;/sup&gt;, the area as %1&lt;sup&gt;4&lt;/sup&gt;. At 3040 K the curve stays low; hotter curves soon rise beyond the top of the picture.</source>
        <translation>&lt;b&gt;Automática não&lt;/b&gt;: todas as curvas usam a escala da curva de 5800 K, e assim se vê quanto a exitância cresce com a temperatura: o máximo como %1&lt;sup&gt;5&lt;/sup&gt;, a área como %1&lt;sup&gt;4&lt;/sup&gt;. A 3040 K a curva fica baixa; curvas mais quentes logo ultrapassam o topo da imagem.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Não foi possível lê-la: %1.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far more than a lesson needs.</source>
        <translation>Tem mais de %1 KiB, muito mais do que uma lição precisa.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Não é texto UTF-8.</translation>
    </message>
    <message>
        <source>It is damaged at line %1: cut short, or not a lesson&apos;s JSON.</source>
        <translation>Está danificada na linha %1: cortada, ou não é o JSON de uma lição.</translation>
    </message>
    <message>
        <source>It is not a lesson file of this program.</source>
        <translation>Não é um arquivo de lição deste programa.</translation>
    </message>
    <message>
        <source>It was saved by a newer version of the program (lesson format %1; this version reads format %2).</source>
        <translation>Foi salva por uma versão mais nova do programa (formato de lição %1; esta versão lê o formato %2).</translation>
    </message>
    <message>
        <source>Its field “%1” is missing.</source>
        <translation>Falta o campo “%1”.</translation>
    </message>
    <message>
        <source>Its field “%1” is unknown to this version of the program.</source>
        <translation>O campo “%1” é desconhecido para esta versão do programa.</translation>
    </message>
    <message>
        <source>Its field “%1” has a value the program does not allow.</source>
        <translation>O campo “%1” tem um valor que o programa não permite.</translation>
    </message>
    <message>
        <source>The lesson “%1” was not opened. %2 Nothing was changed.</source>
        <translation>A lição “%1” não foi aberta. %2 Nada foi alterado.</translation>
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
        <translation>Visualizador da radiação de corpo negro</translation>
    </message>
    <message>
        <source>Explore black-body radiation and its colour</source>
        <translation>Explore a radiação de corpo negro e sua cor</translation>
    </message>
    <message>
        <source>Vareldo Curve shows how the radiation of a black body changes with its temperature. For any temperature from 1000 K to 30000 K it draws the spectral exitance from 10 nm to 5000 nm over a picture of the spectrum, and beside the curve it gives the wavelength of the maximum (Wien&apos;s displacement law), the total radiated power (Stefan–Boltzmann law), the share of that power that falls into the visible band from 380 nm to 750 nm, and the colour in which the body glows.</source>
        <translation>Vareldo Curve mostra como a radiação de um corpo negro muda com a sua temperatura. Para qualquer temperatura de 1000 K a 30000 K, desenha a exitância espectral de 10 nm a 5000 nm sobre uma imagem do espectro e, ao lado da curva, informa o comprimento de onda do máximo (lei do deslocamento de Wien), a potência total irradiada (lei de Stefan-Boltzmann), a fração dessa potência que cai na faixa visível de 380 nm a 750 nm e a cor com que o corpo brilha.</translation>
    </message>
    <message>
        <source>In class or on their own, teachers and students can:</source>
        <translation>Em sala de aula ou sozinhos, professores e alunos podem:</translation>
    </message>
    <message>
        <source>step the temperature by 10 K, 100 K or 1000 K and watch the maximum move to shorter wavelengths and the colour turn from deep red through white to blue as the body gets hotter</source>
        <translation>mudar a temperatura em passos de 10 K, 100 K ou 1000 K e ver o máximo se deslocar para comprimentos de onda menores e a cor passar do vermelho escuro ao azul, passando pelo branco, à medida que o corpo esquenta</translation>
    </message>
    <message>
        <source>jump to the Sun, Proxima Centauri, Regulus or a light bulb and compare their spectra, powers and colours</source>
        <translation>saltar para o Sol, Próxima Centauri, Régulo ou uma lâmpada e comparar seus espectros, potências e cores</translation>
    </message>
    <message>
        <source>switch automatic scaling off to draw every curve on the scale of the Sun&apos;s and see how steeply the radiated power grows with temperature</source>
        <translation>desligar a escala automática para desenhar cada curva na escala da curva do Sol e ver com que rapidez a potência irradiada cresce com a temperatura</translation>
    </message>
    <message>
        <source>see why a light bulb sends most of its power out as infrared, and open the information panel for a chart of the visible share over the whole temperature range</source>
        <translation>ver por que uma lâmpada emite a maior parte de sua potência como infravermelho e abrir a página de informação com um gráfico da fração visível em toda a faixa de temperaturas</translation>
    </message>
    <message>
        <source>The curve at 5800 K, about the temperature of the Sun&apos;s surface, with its maximum, total power, visible share and colour</source>
        <translation>A curva a 5800 K, aproximadamente a temperatura da superfície do Sol, com seu máximo, potência total, fração visível e cor</translation>
    </message>
    <message>
        <source>black body;blackbody;radiation;spectrum;wavelength;temperature;Planck;Wien;Stefan-Boltzmann;colour;color;infrared;star</source>
        <translation>corpo negro;radiação;radiação térmica;espectro;comprimento de onda;temperatura;Planck;Wien;Stefan-Boltzmann;cor;infravermelho;estrela</translation>
    </message>
    <message>
        <source>The program needs no network and keeps no settings; it writes files only when asked to save the picture or the values.</source>
        <translation>O programa não precisa de rede e não guarda configurações; só grava arquivos quando se pede para salvar a imagem ou os valores.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Vareldo Curve has ended.</source>
        <translation>O Vareldo Curve foi encerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ignored in the address: %1. The default is shown instead.</source>
        <extracomment>A notice under the window; %1 lists the refused parts of the page&apos;s address.</extracomment>
        <translation>Ignorado no endereço: %1. O padrão é mostrado no lugar.</translation>
    </message>
    <message>
        <source>temperature (%1 to %2 K)</source>
        <extracomment>&quot;temperature&quot; is the address&apos;s parameter name and stays as it is.</extracomment>
        <translation>temperature (de %1 a %2 K)</translation>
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
        <translation>Salvar valores para as planilhas desta região…</translation>
    </message>
    <message>
        <source>kept (up to %1 temperatures from %2 to %3 K, each once)</source>
        <extracomment>&quot;kept&quot; is the address&apos;s parameter name; %1 is how many, %2 and %3 the range&apos;s ends.</extracomment>
        <translation>kept (até %1 temperaturas de %2 a %3 K, cada uma uma vez)</translation>
    </message>
    <message>
        <source>scroll (%1 to %2)</source>
        <extracomment>&quot;scroll&quot; is the address&apos;s parameter name; %1 and %2 are the range&apos;s ends.</extracomment>
        <translation>scroll (de %1 a %2)</translation>
    </message>
    <message>
        <source>Copy link to this view</source>
        <extracomment>The plot&apos;s menu: the page&apos;s address with its state, for a lesson link.</extracomment>
        <translation>Copiar o link para esta vista</translation>
    </message>
    <message>
        <source>Link to this view, copied: %1</source>
        <extracomment>A notice under the window; %1 is the address.</extracomment>
        <translation>Link para esta vista, copiado: %1</translation>
    </message>
    <message>
        <source>Link to this view: %1</source>
        <extracomment>A notice under the window where the browser lets nothing be copied; %1 is the address.</extracomment>
        <translation>Link para esta vista: %1</translation>
    </message>
    <message>
        <source>Save picture with the axes…</source>
        <extracomment>The plot&apos;s menu: the plot picture with the axes and the temperature around it.</extracomment>
        <translation>Salvar imagem com os eixos…</translation>
    </message>
    <message>
        <source>Save table for this region&apos;s spreadsheets…</source>
        <extracomment>The trials&apos; window: the table as CSV with the decimal separator of the user&apos;s region.</extracomment>
        <translation>Salvar tabela para as planilhas desta região…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PlotBackground</name>
    <message>
        <source>Wavelength</source>
        <extracomment>The caption of the horizontal axis, under the plot; the generator narrows and shrinks it to its box, but a shorter wording reads better.</extracomment>
        <translation>Compr. de onda</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vareldo Curve team</source>
        <translation>Equipe Vareldo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIM</translation>
    </message>
    <message>
        <source>wavelength</source>
        <extracomment>&quot;wavelength&quot; and &quot;of the maximum&quot; are one caption on two lines; the words may move between the lines.</extracomment>
        <translation>compr. de</translation>
    </message>
    <message>
        <source>of the maximum</source>
        <translation>onda do máximo</translation>
    </message>
    <message>
        <source>total radiated power</source>
        <translation>potência irradiada</translation>
    </message>
    <message>
        <source>in the visible part </source>
        <extracomment>&quot;in the visible part &quot; and &quot;of the spectrum&quot; are one caption on two lines.</extracomment>
        <translation>na parte visível </translation>
    </message>
    <message>
        <source>of the spectrum</source>
        <translation>do espectro</translation>
    </message>
    <message>
        <source>overall color</source>
        <translation>cor global</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>step size</source>
        <translation>passo</translation>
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
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <comment>automatic scaling</comment>
        <translation>não</translation>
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
        <translation>Lâmpada</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Up and down arrows change the temperature by the step size</source>
        <translation>As setas para cima e para baixo mudam a temperatura conforme o passo</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura em kelvin</translation>
    </message>
    <message>
        <source>Step size 10 K</source>
        <translation>Passo de 10 K</translation>
    </message>
    <message>
        <source>Step size 100 K</source>
        <translation>Passo de 100 K</translation>
    </message>
    <message>
        <source>Step size 1000 K</source>
        <translation>Passo de 1000 K</translation>
    </message>
    <message>
        <source>Automatic scaling on</source>
        <translation>Escala automática ligada</translation>
    </message>
    <message>
        <source>Every curve&apos;s maximum reaches the top of the axis</source>
        <translation>O máximo de cada curva alcança o topo do eixo</translation>
    </message>
    <message>
        <source>Automatic scaling off</source>
        <translation>Escala automática desligada</translation>
    </message>
    <message>
        <source>All curves share the scale of the 5800 K curve</source>
        <translation>Todas as curvas usam a escala da curva de 5800 K</translation>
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
        <translation>Lâmpada, 2500 K</translation>
    </message>
    <message>
        <source>Wavelength of the maximum</source>
        <translation>Comprimento de onda do máximo</translation>
    </message>
    <message>
        <source>Wavelength of the maximum in nanometres</source>
        <translation>Comprimento de onda do máximo em nanômetros</translation>
    </message>
    <message>
        <source>Total radiated power</source>
        <translation>Potência irradiada</translation>
    </message>
    <message>
        <source>Total radiated power in megawatts per square metre</source>
        <translation>Potência irradiada em megawatts por metro quadrado</translation>
    </message>
    <message>
        <source>Visible share</source>
        <translation>Fração visível</translation>
    </message>
    <message>
        <source>Share of the total power radiated between 380 nm and 750 nm, in percent</source>
        <translation>Fração da potência total irradiada entre 380 nm e 750 nm, em porcentagem</translation>
    </message>
    <message>
        <source>Overall colour</source>
        <translation>Cor global</translation>
    </message>
    <message>
        <source>Spectral exitance curve</source>
        <translation>Curva da exitância espectral</translation>
    </message>
    <message>
        <source>The curve over wavelength from 10 nm to 5000 nm, the visible spectrum under it</source>
        <translation>A curva em função do comprimento de onda de 10 nm a 5000 nm, com o espectro visível abaixo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve</source>
        <translation>Mostra uma página sobre a física da curva</translation>
    </message>
    <message>
        <source>Close the information</source>
        <translation>Fechar a informação</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Encerrar o programa</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3 (%4)</source>
        <translation>Vermelho %1, verde %2, azul %3 (%4)</translation>
    </message>
    <message>
        <source>Raises or lowers the temperature of the black body by the step size.
With the temperature field focused: Up/Down keys or the mouse wheel.</source>
        <translation>Aumenta ou diminui a temperatura do corpo negro conforme o passo.
Com o campo de temperatura em foco: teclas para cima/baixo ou a roda do mouse.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 10 K.</source>
        <translation>Cada passo das setas ou das teclas para cima/baixo muda a temperatura em 10 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 100 K.</source>
        <translation>Cada passo das setas ou das teclas para cima/baixo muda a temperatura em 100 K.</translation>
    </message>
    <message>
        <source>Each step of the arrows or the Up/Down keys changes the temperature by 1000 K.</source>
        <translation>Cada passo das setas ou das teclas para cima/baixo muda a temperatura em 1000 K.</translation>
    </message>
    <message>
        <source>Automatic scaling: every curve is stretched so that its maximum reaches the
top of the axis, which makes the shapes of the curves easy to compare.</source>
        <translation>Escala automática: cada curva é esticada para que seu máximo alcance o topo
do eixo, o que facilita comparar as formas das curvas.</translation>
    </message>
    <message>
        <source>Fixed scaling: all curves share the scale of the 5800 K curve, so their
heights compare directly; hotter curves rise far out of the picture.</source>
        <translation>Escala fixa: todas as curvas usam a escala da curva de 5800 K, assim suas
alturas se comparam diretamente; curvas mais quentes sobem muito além da imagem.</translation>
    </message>
    <message>
        <source>5800 K: the surface of the Sun, which shines brightest in green-blue light.</source>
        <translation>5800 K: a superfície do Sol, que brilha mais na luz verde-azulada.</translation>
    </message>
    <message>
        <source>3040 K: the surface of Proxima Centauri, a cool red dwarf and the star
nearest to the Sun.</source>
        <translation>3040 K: a superfície de Próxima Centauri, uma anã vermelha fria e a estrela
mais próxima do Sol.</translation>
    </message>
    <message>
        <source>13000 K: the surface of Regulus, a hot blue-white star.</source>
        <translation>13000 K: a superfície de Régulo, uma estrela quente branco-azulada.</translation>
    </message>
    <message>
        <source>2500 K: the glowing filament of an incandescent light bulb.</source>
        <translation>2500 K: o filamento incandescente de uma lâmpada.</translation>
    </message>
    <message>
        <source>Wavelength at which the body radiates most, in nanometres (nm).
Wien&apos;s displacement law: maximum wavelength = 2.8978 mm·K ÷ temperature.</source>
        <translation>Comprimento de onda em que o corpo mais irradia, em nanômetros (nm).
Lei do deslocamento de Wien: comprimento de onda do máximo = 2,8978 mm·K ÷ temperatura.</translation>
    </message>
    <message>
        <source>Power radiated by each square metre of the surface, over all wavelengths,
in megawatts per square metre (MW/m²).
Stefan–Boltzmann law: power = 5.67 × 10⁻⁸ W/(m²·K⁴) × temperature⁴.</source>
        <translation>Potência irradiada por cada metro quadrado da superfície, em todos os comprimentos
de onda, em megawatts por metro quadrado (MW/m²).
Lei de Stefan-Boltzmann: potência = 5,67 × 10⁻⁸ W/(m²·K⁴) × temperatura⁴.</translation>
    </message>
    <message>
        <source>Share of the total radiated power that falls into the visible band,
from 380 nm (violet) to 750 nm (red), in percent (%).</source>
        <translation>Fração da potência total irradiada que cai na faixa visível,
de 380 nm (violeta) a 750 nm (vermelho), em porcentagem (%).</translation>
    </message>
    <message>
        <source>Top value of the vertical axis: spectral exitance at the top tick, in units of the maximum at 5800 K</source>
        <translation>Valor superior do eixo vertical: exitância espectral na marca superior, em unidades do máximo a 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the top tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitância espectral na marca superior, como múltiplo do maior valor
da curva de 5800 K.</translation>
    </message>
    <message>
        <source>Middle value of the vertical axis: spectral exitance at the middle tick, in units of the maximum at 5800 K</source>
        <translation>Valor do meio do eixo vertical: exitância espectral na marca do meio, em unidades do máximo a 5800 K</translation>
    </message>
    <message>
        <source>Spectral exitance at the middle tick, as a multiple of the highest value
of the 5800 K curve.</source>
        <translation>Exitância espectral na marca do meio, como múltiplo do maior valor
da curva de 5800 K.</translation>
    </message>
    <message>
        <source>The colour in which the body glows, estimated from its temperature by a fit.
It is an estimate: the colour seen also depends on the eye, the brightness
and the screen, and very cool bodies glow too faintly to be seen at all.</source>
        <translation>A cor com que o corpo brilha, estimada a partir de sua temperatura.
É uma estimativa: a cor vista depende também do olho, do brilho
e da tela, e corpos muito frios brilham fraco demais para serem vistos.</translation>
    </message>
    <message>
        <source>Spectral exitance: the power radiated per square metre and per metre of
wavelength, from 10 nm to 5000 nm (Planck&apos;s law). The coloured band is the
visible spectrum. The scroll bar or the mouse wheel moves along it.</source>
        <translation>Exitância espectral: a potência irradiada por metro quadrado e por metro de
comprimento de onda, de 10 nm a 5000 nm (lei de Planck). A faixa colorida é o
espectro visível. A barra de rolagem ou a roda do mouse percorre a faixa.</translation>
    </message>
    <message>
        <source>Shows a page on the physics behind the curve.</source>
        <translation>Mostra uma página sobre a física da curva.</translation>
    </message>
    <message>
        <source>Hides the information page again (Escape does the same).</source>
        <translation>Oculta de novo a página de informação (a tecla Esc também).</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Encerra o programa.</translation>
    </message>
    <message>
        <source>Temperature of the black body in kelvin (K), 1000 K to 30000 K.
Up/Down change it by the step size, Page Up/Page Down by 1000 K.
Type a whole number and press Enter to go to it at once.</source>
        <translation>Temperatura do corpo negro em kelvin (K), de 1000 K a 30000 K.
Cima/Baixo a mudam conforme o passo, Page Up/Page Down em 1000 K.
Digite um número inteiro e pressione Enter para ir direto a ele.</translation>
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
        <translation>o máximo</translation>
    </message>
    <message>
        <source>the start of the visible band</source>
        <translation>o início da faixa visível</translation>
    </message>
    <message>
        <source>the end of the visible band</source>
        <translation>o fim da faixa visível</translation>
    </message>
    <message>
        <source>the start of the marked band</source>
        <translation>o início da faixa marcada</translation>
    </message>
    <message>
        <source>the end of the marked band</source>
        <translation>o fim da faixa marcada</translation>
    </message>
    <message>
        <source>%1 nm, %2 W per square metre per nanometre, %3 % of the maximum</source>
        <translation>%1 nm, %2 watts por metro quadrado por nanômetro, %3 % do máximo</translation>
    </message>
    <message>
        <source>%1; here: %2</source>
        <extracomment>%1 is the position on the curve, %2 the landmarks there, such as &quot;the maximum&quot;.</extracomment>
        <translation>%1; aqui: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Band from %1 to %2 nm
%3 W/m²
%4 % of the total power</source>
        <translation>Faixa de %1 a %2 nm
%3 W/m²
%4 % da potência total</translation>
    </message>
    <message>
        <source>Cursor on the curve</source>
        <translation>Cursor na curva</translation>
    </message>
    <message>
        <source>Start of the marked band</source>
        <translation>Início da faixa marcada</translation>
    </message>
    <message>
        <source>End of the marked band</source>
        <translation>Fim da faixa marcada</translation>
    </message>
    <message>
        <source>Power in the marked band</source>
        <translation>Potência na faixa marcada</translation>
    </message>
</context>
<context>
    <name>ui::CurvePlayer</name>
    <message>
        <source>No sound device can play the curve&apos;s sounds, so they stay silent. Everything else works as before.</source>
        <translation>Nenhum dispositivo de som pode tocar os sons da curva, então eles ficam em silêncio. Todo o resto funciona como antes.</translation>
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
        <translation>&amp;Manter esta curva</translation>
    </message>
    <message>
        <source>C&amp;lear kept curves</source>
        <translation>&amp;Limpar curvas mantidas</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Salvar imagem…</translation>
    </message>
    <message>
        <source>Save &amp;values…</source>
        <translation>Salvar &amp;valores…</translation>
    </message>
    <message>
        <source>Right-click for the curve menu:</source>
        <translation>Clique com o botão direito para o menu da curva:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Não foi possível salvar a imagem como “%1”: %2. Um arquivo já existente fica inalterado.</translation>
    </message>
    <message>
        <source>The values could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Não foi possível salvar os valores como “%1”: %2. Um arquivo já existente fica inalterado.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Save values</source>
        <translation>Salvar valores</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>não foi possível codificar a imagem</translation>
    </message>
    <message>
        <source>F6 takes the keyboard to the plot: Left, Right, Home and End move along it.</source>
        <translation>F6 leva o teclado ao gráfico: Esquerda, Direita, Home e End o percorrem.</translation>
    </message>
    <message>
        <source>CSV tables for this region&apos;s spreadsheets (*.csv)</source>
        <translation>Tabelas CSV para as planilhas desta região (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Open lesson…</source>
        <translation>&amp;Abrir lição…</translation>
    </message>
    <message>
        <source>Save less&amp;on…</source>
        <translation>Salvar li&amp;ção…</translation>
    </message>
    <message>
        <source>The lesson could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Não foi possível salvar a lição como “%1”: %2. Um arquivo já existente fica inalterado.</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Salvar lição</translation>
    </message>
    <message>
        <source>Lessons (*.%1)</source>
        <translation>Lições (*.%1)</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir lição</translation>
    </message>
    <message>
        <source>PNG pictures with the axes (*.png)</source>
        <translation>Imagens PNG com os eixos (*.png)</translation>
    </message>
    <message>
        <source>&amp;Projector view</source>
        <translation>Vista para &amp;projetor</translation>
    </message>
    <message>
        <source>&amp;Record this trial</source>
        <translation>&amp;Registrar este ensaio</translation>
    </message>
    <message>
        <source>The trials could not be saved as “%1”: %2. A file already there is unchanged.</source>
        <translation>Não foi possível salvar os ensaios como “%1”: %2. Um arquivo já existente fica inalterado.</translation>
    </message>
    <message>
        <source>Save trials</source>
        <translation>Salvar ensaios</translation>
    </message>
    <message>
        <source>&amp;Explore the curve</source>
        <translation>&amp;Explorar a curva</translation>
    </message>
    <message>
        <source>Pl&amp;ay the curve</source>
        <translation>&amp;Tocar a curva</translation>
    </message>
    <message>
        <source>&amp;Band markers</source>
        <translation>Marcadores de &amp;faixa</translation>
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
        <translation>A imagem embutida do gráfico está danificada: tem %1 × %2 pixels em vez de %3 × %4. A curva não pode ser desenhada.</translation>
    </message>
    <message>
        <source>The curve cannot be drawn: the plot could not be set up when the window opened.</source>
        <translation>A curva não pode ser desenhada: o gráfico não pôde ser preparado quando a janela foi aberta.</translation>
    </message>
    <message>
        <source>Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home and End move along the plot.</source>
        <translation>Comprimentos de onda de %1 nm a %2 nm mostrados. Esquerda e Direita, Page Up e Page Down, Home e End percorrem o gráfico.</translation>
    </message>
    <message>
        <source>Position along the plot</source>
        <translation>Posição ao longo do gráfico</translation>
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
%3 % do máximo</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valor sob o ponteiro</translation>
    </message>
</context>
<context>
    <name>ui::TrialsWindow</name>
    <message>
        <source>&amp;Save table…</source>
        <translation>&amp;Salvar tabela…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensaios</translation>
    </message>
    <message>
        <source>Temperature (K)</source>
        <translation>Temperatura (K)</translation>
    </message>
    <message>
        <source>Wavelength of the maximum (nm)</source>
        <translation>Comprimento de onda do máximo (nm)</translation>
    </message>
    <message>
        <source>Total power (MW/m²)</source>
        <translation>Potência total (MW/m²)</translation>
    </message>
    <message>
        <source>Visible share (%)</source>
        <translation>Fração visível (%)</translation>
    </message>
    <message>
        <source>λmax · T (m·K)</source>
        <translation>λmax · T (m·K)</translation>
    </message>
    <message>
        <source>Power ÷ T⁴ (W/(m²·K⁴))</source>
        <translation>Potência ÷ T⁴ (W/(m²·K⁴))</translation>
    </message>
</context>
<context>
    <name>ui::TypedTemperature</name>
    <message>
        <source>Type a temperature in kelvin, from %1 to %2, then press Enter.</source>
        <translation>Digite uma temperatura em kelvin, de %1 a %2, e pressione Enter.</translation>
    </message>
    <message>
        <source>Type a whole number of kelvin, digits only, from %1 to %2.</source>
        <translation>Digite um número inteiro de kelvin, só algarismos, de %1 a %2.</translation>
    </message>
    <message>
        <source>The lowest temperature is %1 K.</source>
        <translation>A temperatura mais baixa é %1 K.</translation>
    </message>
    <message>
        <source>The highest temperature is %2 K.</source>
        <translation>A temperatura mais alta é %2 K.</translation>
    </message>
    <message>
        <source>The temperature stays at %1 K.</source>
        <translation>A temperatura continua em %1 K.</translation>
    </message>
</context>
</TS>
