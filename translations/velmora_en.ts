<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>Campo</name>
    <message>
        <source>Estrella %1:</source>
        <translation>Star %1:</translation>
    </message>
</context>
<context>
    <name>Colores</name>
    <message>
        <source>negro</source>
        <translation>black</translation>
    </message>
    <message>
        <source>azul marino</source>
        <translation>navy blue</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>púrpura</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>Descripcion</name>
    <message>
        <source>el mapa gravitatorio y los campos</source>
        <translation>the gravity map and the fields</translation>
    </message>
    <message>
        <source>el mapa gravitatorio</source>
        <translation>the gravity map</translation>
    </message>
    <message>
        <source>los campos sobre las estrellas</source>
        <translation>the fields over the stars</translation>
    </message>
    <message>
        <source>estrellas y ejes</source>
        <translation>stars and axes</translation>
    </message>
    <message>
        <source>semilla %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>tabla %1</source>
        <translation>table %1</translation>
    </message>
    <message>
        <source>%1 estrellas; vista: %2; muestra %3; %4</source>
        <translation>%1 stars; view: %2; showing %3; %4</translation>
    </message>
</context>
<context>
    <name>Errores</name>
    <message>
        <source>Desbordamiento</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>División por cero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Subíndice fuera del intervalo</source>
        <translation>Subscript out of range</translation>
    </message>
    <message>
        <source>Llamada a procedimiento o argumento no válido</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>No se pudo iniciar un hilo de cálculo</source>
        <translation>Could not start a calculation thread</translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <source>Intensidad: %1</source>
        <translation>Intensity: %1</translation>
    </message>
    <message>
        <source>Tira más: Estrella %1</source>
        <translation>Strongest pull: Star %1</translation>
    </message>
</context>
<context>
    <name>Motivos</name>
    <message>
        <source>el fichero no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>no hay permiso para leer el fichero</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero normal</source>
        <translation>it is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero normal</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>es un socket, no un fichero normal</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>es una tubería con nombre y nadie lee de ella</source>
        <translation>it is a named pipe and nobody is reading from it</translation>
    </message>
    <message>
        <source>el fichero es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta o en el archivo</source>
        <translation>no permission to write to the folder or the file</translation>
    </message>
    <message>
        <source>la carpeta está en un medio de solo lectura</source>
        <translation>the folder is on read-only media</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>there is a folder with that name</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>la carpeta no existe o ha sido borrada</source>
        <translation>the folder does not exist or has been deleted</translation>
    </message>
    <message>
        <source>una parte del camino no es una carpeta</source>
        <translation>one of the names along the path is not a folder</translation>
    </message>
    <message>
        <source>hay demasiados niveles de enlaces simbólicos</source>
        <translation>there are too many levels of symbolic links</translation>
    </message>
    <message>
        <source>el nombre del fichero es demasiado largo</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>el fichero pasa del tamaño que admite el sistema</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>error de entrada o salida en el dispositivo</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>el dispositivo no existe o no está disponible</source>
        <translation>the device does not exist or is not available</translation>
    </message>
    <message>
        <source>nadie lee ya de la tubería</source>
        <translation>nobody is reading from the pipe any more</translation>
    </message>
    <message>
        <source>el fichero está ocupado</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>memoria insuficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>el sistema no admite esa operación en ese fichero</source>
        <translation>the system does not support that operation on that file</translation>
    </message>
    <message>
        <source>el fichero no admite más datos por ahora</source>
        <translation>the file cannot take more data for now</translation>
    </message>
    <message>
        <source>la salida no está abierta</source>
        <translation>the output is not open</translation>
    </message>
    <message>
        <source>el fichero está en otro sistema de ficheros</source>
        <translation>the file is on another file system</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>system error number %1</translation>
    </message>
</context>
<context>
    <name>Números</name>
    <message>
        <source>,</source>
        <extracomment>The decimal mark of numbers read aloud by a screen reader.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>sin valor</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>%1 × 10 elevado a %2</source>
        <translation>%1 × 10 to the power %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source>%1; velmora --help muestra las opciones</source>
        <translation>%1; velmora --help shows the options</translation>
    </message>
    <message>
        <source>Uso: velmora [opciones]
Visor de la gravedad newtoniana en un campo de estrellas al azar.
Sin opciones abre la ventana con un campo nuevo de 10 estrellas.

Opciones:
  -h, --help                 muestra esta ayuda y termina
  -v, --version              muestra la versión y termina
  --estrellas N              el campo tiene N estrellas: 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500
  --semilla S                hace el campo con la semilla S (0 a 4294967295) en lugar del reloj
  --tabla FICHERO            lee las estrellas de una tabla en lugar de hacerlas al azar
  --ejemplo NOMBRE           abre uno de los campos que vienen con el programa
  --ejemplos                 lista los campos de ejemplo y termina
  --idioma CÓDIGO            habla en ese idioma: es, en, pt_BR, fr o ca (sin él, en el del
                             escritorio, y en español si no es ninguno de ellos)
  --exportar-tabla FICHERO   escribe las estrellas del campo en una tabla
  --imagen FICHERO           escribe el campo tal como lo dibuja la ventana al empezar
  --mapa FICHERO             escribe el dibujo de &quot;Mapa Gravitatorio&quot; sobre el campo
  --campos FICHERO           escribe el dibujo de &quot;Dibujar Campos&quot; sobre el campo
  --valores-mapa FICHERO     escribe la intensidad y el gris de cada punto del mapa
  --valores-campos FICHERO   escribe la estrella que más tira en cada punto de los campos

Con --exportar-tabla, --imagen, --mapa, --campos o --valores-* no se abre ninguna ventana: se
escriben los ficheros pedidos y el programa termina. Los dibujos miden 417 x 337 puntos, en BMP
o PNG según la extensión (.bmp, .png). Los valores van en CSV (x,y,tiron,gris o x,y,estrella,
punto por punto, columna a columna) o en NPY de NumPy según la extensión (.csv, .npy).
Una tabla es texto con la cabecera posicionX,posicionY,masa,color (y una quinta columna
velocidad si se quiere) y una estrella por línea, separada por comas, puntos y coma o
tabuladores como la guardan las hojas de cálculo (con punto y coma o tabulador, la coma es
la coma decimal); se leen como mucho 500 estrellas y %1. El nombre - es la entrada estándar para --tabla y
la salida estándar para --exportar-tabla y --valores-*. Cada salida necesita un nombre
propio, distinto del de la tabla que se lee.

Estado de salida: 0 si todo fue bien, 1 si un fichero no se pudo leer o escribir,
2 si las opciones no son válidas.
</source>
        <translation>Usage: velmora [options]
Viewer of Newtonian gravity on a field of random stars.
Without options it opens the window with a new field of 10 stars.

Options:
  -h, --help                 show this help and exit
  -v, --version              show the version and exit
  --estrellas N              the field has N stars: 2, 3, 5, 7, 10, 25, 50, 100, 250 or 500
  --semilla S                make the field from seed S (0 to 4294967295) instead of the clock
  --tabla FILE               read the stars from a table instead of making them at random
  --ejemplo NAME             open one of the fields that come with the program
  --ejemplos                 list the example fields and exit
  --idioma CODE              speak that language: es, en, pt_BR, fr or ca (without it, the
                             desktop&apos;s language, or Spanish if it is none of these)
  --exportar-tabla FILE      write the field&apos;s stars to a table
  --imagen FILE              write the field as the window draws it at start
  --mapa FILE                write the &quot;Gravity Map&quot; drawing of the field
  --campos FILE              write the &quot;Draw Fields&quot; drawing of the field
  --valores-mapa FILE        write the intensity and the grey level of each point of the map
  --valores-campos FILE      write the star that pulls hardest at each point of the fields

With --exportar-tabla, --imagen, --mapa, --campos or --valores-* no window opens: the requested
files are written and the program exits. The drawings are 417 x 337 pixels, in BMP or PNG
according to the extension (.bmp, .png). The values go in CSV (x,y,tiron,gris or x,y,estrella,
point by point, column by column) or in NumPy&apos;s NPY according to the extension (.csv, .npy).
A table is text with the header posicionX,posicionY,masa,color (and, if wanted, a fifth
column velocidad) and one star per line, separated by commas, semicolons or tabs as
spreadsheets save it (with semicolons or tabs, the comma is the decimal mark); at most
500 stars and %1 are read. The name - is standard input for --tabla and standard output
for --exportar-tabla and --valores-*. Each output needs a name of its own, other than
that of the table being read.

Exit status: 0 if all went well, 1 if a file could not be read or written,
2 if the options are not valid.
</translation>
    </message>
    <message>
        <source>argumento no esperado %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>a la opción %1 le falta su valor</source>
        <translation>option %1 is missing its value</translation>
    </message>
    <message>
        <source>la opción --%1 se ha dado dos veces</source>
        <translation>option --%1 was given twice</translation>
    </message>
    <message>
        <source>--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</source>
        <translation>--estrellas %1 is not one of the counts 2, 3, 5, 7, 10, 25, 50, 100, 250 or 500</translation>
    </message>
    <message>
        <source>--semilla %1 debe ser un número entero de 0 a 4294967295</source>
        <translation>--semilla %1 must be an integer from 0 to 4294967295</translation>
    </message>
    <message>
        <source>no hay ningún ejemplo llamado %1; velmora --ejemplos los lista</source>
        <translation>there is no example called %1; velmora --ejemplos lists them</translation>
    </message>
    <message>
        <source>--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca</source>
        <translation>--idioma %1 is not one of the languages es, en, pt_BR, fr or ca</translation>
    </message>
    <message>
        <source>--%1 necesita el nombre de un fichero</source>
        <translation>--%1 needs a file name</translation>
    </message>
    <message>
        <source>--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla</source>
        <translation>--tabla cannot be used together with --estrellas or --semilla: the stars come from the table</translation>
    </message>
    <message>
        <source>--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las estrellas salen del ejemplo</source>
        <translation>--ejemplo cannot be used together with --tabla, --estrellas or --semilla: the stars come from the example</translation>
    </message>
    <message>
        <source>%1: los valores se escriben en CSV o NPY; el nombre debe acabar en .csv o .npy (o ser - para el CSV en la salida estándar)</source>
        <translation>%1: the values are written in CSV or NPY; the name must end in .csv or .npy (or be - for CSV on standard output)</translation>
    </message>
    <message>
        <source>un dibujo no se escribe en la salida estándar («-»): su formato sale de la extensión del nombre, .bmp o .png</source>
        <translation>a drawing is not written to standard output («-»): its format comes from the name&apos;s extension, .bmp or .png</translation>
    </message>
    <message>
        <source>%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png</source>
        <translation>%1: the drawing is written in BMP or PNG; the name must end in .bmp or .png</translation>
    </message>
    <message>
        <source>%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; elija otro nombre</source>
        <translation>%1 %2 is the table being read (--tabla): writing it would erase it; choose another name</translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo</source>
        <translation>%1 %2 and %3 %4 go to the same file; each output needs its own</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>el ejemplo %1 no se pudo leer</source>
        <translation>the example %1 could not be read</translation>
    </message>
    <message>
        <source>no se pudo leer la tabla %1: %2</source>
        <translation>could not read the table %1: %2</translation>
    </message>
    <message>
        <source> (una tabla tiene como mucho %1)</source>
        <translation> (a table can be at most %1)</translation>
    </message>
    <message>
        <source>entrada estándar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>could not write to standard output: %1</translation>
    </message>
    <message>
        <source>error en tiempo de ejecución: %1</source>
        <translation>run-time error: %1</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Campo: %1 estrellas, semilla %2</source>
        <translation>Field: %1 stars, seed %2</translation>
    </message>
    <message>
        <source>Campo: %1 estrellas de la tabla «%2»</source>
        <translation>Field: %1 stars from the table «%2»</translation>
    </message>
    <message>
        <source>enlace a este campo</source>
        <translation>link to this field</translation>
    </message>
    <message>
        <source>Abrir una tabla…</source>
        <translation>Open a table…</translation>
    </message>
    <message>
        <source>Tabla de estrellas</source>
        <translation>Star table</translation>
    </message>
    <message>
        <source>Guardar la tabla</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Palabras</name>
    <message>
        <source>%1 sol</source>
        <translation>%1 solar mass</translation>
    </message>
    <message>
        <source>%1 soles</source>
        <translation>%1 solar masses</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Estrella %1: %2, masa %3 kg (%4), color %5</source>
        <translation>Star %1: %2, mass %3 kg (%4), colour %5</translation>
    </message>
    <message>
        <source>Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7</source>
        <translation>Position X: %1; Y: %2; Mass: %3 kg (%4); Colour: %5; Speed: %6; Number: %7</translation>
    </message>
    <message>
        <source>Ninguna estrella mostrada todavía</source>
        <translation>No star shown yet</translation>
    </message>
    <message>
        <source>Estrella %1 marcada en el espacio</source>
        <translation>Star %1 marked in space</translation>
    </message>
    <message>
        <source>La más masiva: %1</source>
        <translation>The most massive: %1</translation>
    </message>
    <message>
        <source>%1 estrella</source>
        <translation>%1 star</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 stars</translation>
    </message>
    <message>
        <source>Campo nuevo: %1, semilla %2</source>
        <translation>New field: %1, seed %2</translation>
    </message>
    <message>
        <source>Campo de la tabla %1: %2</source>
        <translation>Field from the table %1: %2</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado: sin estrellas no hay atracción</source>
        <translation>Gravity map drawn: with no stars there is no pull</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la estrella %6</source>
        <translation>Gravity map drawn. Strongest pull at %1 (intensity %2), near star %3; weakest at %4 (intensity %5), near star %6</translation>
    </message>
    <message>
        <source>Campos dibujados: sin estrellas no hay regiones</source>
        <translation>Fields drawn: with no stars there are no regions</translation>
    </message>
    <message>
        <source>%1 región</source>
        <translation>%1 region</translation>
    </message>
    <message>
        <source>%1 regiones</source>
        <translation>%1 regions</translation>
    </message>
    <message>
        <source>Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio</source>
        <translation>Fields drawn: %1; the largest, that of star %2, covers %3% of the space</translation>
    </message>
    <message>
        <source>x de %1 a %2, y de %3 a %4</source>
        <translation>x from %1 to %2, y from %3 to %4</translation>
    </message>
    <message>
        <source>Vista ampliada: %1</source>
        <translation>Zoomed in: %1</translation>
    </message>
    <message>
        <source>Vista anterior: %1</source>
        <translation>Previous view: %1</translation>
    </message>
    <message>
        <source>Vista desplazada: %1</source>
        <translation>View moved: %1</translation>
    </message>
    <message>
        <source>Fotografía guardada en %1</source>
        <translation>Snapshot saved in %1</translation>
    </message>
    <message>
        <source>Tabla guardada en %1</source>
        <translation>Table saved in %1</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation>Drawing saved in %1</translation>
    </message>
    <message>
        <source>Tabla descargada como %1</source>
        <translation>Table downloaded as %1</translation>
    </message>
    <message>
        <source>Fotografía descargada como %1</source>
        <translation>Snapshot downloaded as %1</translation>
    </message>
    <message>
        <source>Dibujo copiado</source>
        <translation>Drawing copied</translation>
    </message>
    <message>
        <source>Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez</source>
        <translation>Keyboard cursor in space: Shift and the arrow keys move it, with Control ten steps at a time</translation>
    </message>
    <message>
        <source>Cursor de teclado retirado</source>
        <translation>Keyboard cursor removed</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Posicion X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa : </source>
        <translation>Mass : </translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Colour :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Speed :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>No.:</translation>
    </message>
</context>
<context>
    <name>Principal</name>
    <message>
        <source>Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).</source>
        <translation>Velmora 2 needs a graphical display and none was found (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>Velmora 2 no pudo abrir la pantalla gráfica (%1).</source>
        <translation>Velmora 2 could not open the graphical display (%1).</translation>
    </message>
    <message>
        <source>el procesador no puede usar «%1»; se usa el mejor que tiene</source>
        <translation>the processor cannot use «%1»; the best one it has is used instead</translation>
    </message>
    <message>
        <source>no se pudo preparar el dibujo sin pantalla</source>
        <translation>could not prepare the drawing without a display</translation>
    </message>
</context>
<context>
    <name>Progreso</name>
    <message>
        <source>Realizado: %1%</source>
        <translation>Done: %1%</translation>
    </message>
</context>
<context>
    <name>Tablas</name>
    <message>
        <source>un número entero de -3128 a 3128</source>
        <translation>an integer from -3128 to 3128</translation>
    </message>
    <message>
        <source>un número entero de -2528 a 2528</source>
        <translation>an integer from -2528 to 2528</translation>
    </message>
    <message>
        <source>un número entero desde 4.975E+29 y menor que 1.99E+32</source>
        <translation>an integer of at least 4.975E+29 and less than 1.99E+32</translation>
    </message>
    <message>
        <source>un número entero de 0 a 15</source>
        <translation>an integer from 0 to 15</translation>
    </message>
    <message>
        <source>un número entero de 0 a 49999</source>
        <translation>an integer from 0 to 49999</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>columna %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas en esta línea no se cierran</source>
        <translation>a quotation mark opened on this line is not closed</translation>
    </message>
    <message>
        <source>falta la cabecera &quot;posicionX,posicionY,masa,color&quot;</source>
        <translation>the header &quot;posicionX,posicionY,masa,color&quot; is missing</translation>
    </message>
    <message>
        <source>la cabecera no se entiende: la columna %1 es %2 y debería ser «%3» (el separador encontrado es %4; se espera posicionX, posicionY, masa, color y, si se quiere, velocidad)</source>
        <translation>the header is not understood: column %1 is %2 and should be «%3» (the separator found is %4; expected are posicionX, posicionY, masa, color and, if wanted, velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columna y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>the header has %1 column and should have 4 (posicionX, posicionY, masa, color) or 5 (and velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columnas separadas por %2 y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>the header has %1 columns separated by %2 and should have 4 (posicionX, posicionY, masa, color) or 5 (and velocidad)</translation>
    </message>
    <message>
        <source>se esperaban %1 valores separados por %2 y hay %3</source>
        <translation>expected %1 values separated by %2 and found %3</translation>
    </message>
    <message>
        <source>%1 no es un número; se esperaba %2</source>
        <translation>%1 is not a number; expected %2</translation>
    </message>
    <message>
        <source> (con comas entre valores, los decimales van con punto)</source>
        <translation> (with commas between values, decimals take a point)</translation>
    </message>
    <message>
        <source>se esperaba %1 y hay %2</source>
        <translation>expected %1 and found %2</translation>
    </message>
    <message>
        <source>una tabla tiene como mucho %1 estrellas</source>
        <translation>a table holds at most %1 stars</translation>
    </message>
    <message>
        <source>la tabla no tiene ninguna estrella</source>
        <translation>the table has no stars</translation>
    </message>
    <message>
        <source>el tabulador</source>
        <translation>the tab</translation>
    </message>
</context>
<context>
    <name>VentanaAyuda</name>
    <message>
        <source>Ayuda de Velmora 2</source>
        <translation>Velmora 2 Help</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Campo actual:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Current field:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓN Y LICENCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna garantía.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSION AND LICENCE&lt;/h2&gt;&lt;p&gt;Velmora %1. Free software: you may use, study, share and modify it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty of any kind.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>fmrInicial</name>
    <message>
        <source>Tomar Fotografía</source>
        <translation>Take Snapshot</translation>
    </message>
    <message>
        <source>Color de la estrella: %1</source>
        <translation>Star colour: %1</translation>
    </message>
    <message>
        <source>Si usas &quot;Dibujar Campos&quot; o &quot;Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia</source>
        <translation>If you use &quot;Draw Fields&quot; or &quot;Gravity Map&quot; with more than 100 stars, the calculations will take a while: do it only if you have a good computer or plenty of patience</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución: %1</source>
        <translation>Run-time error: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la fotografía &quot;%1&quot;: %2</source>
        <translation>Could not save the snapshot &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Abrir una tabla de estrellas</source>
        <translation>Open a star table</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv *.txt)</source>
        <translation>Star tables (*.csv *.txt)</translation>
    </message>
    <message>
        <source>No se pudo abrir la tabla «%1»: %2</source>
        <translation>Could not open the table «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el campo como tabla</source>
        <translation>Save the field as a table</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv)</source>
        <translation>Star tables (*.csv)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla «%1»: %2</source>
        <translation>Could not save the table «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el dibujo</source>
        <translation>Save the drawing</translation>
    </message>
    <message>
        <source>Dibujos (*.png *.bmp)</source>
        <translation>Drawings (*.png *.bmp)</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo «%1»: %2</source>
        <translation>Could not save the drawing «%1»: %2</translation>
    </message>
    <message>
        <source>1 estrella</source>
        <translation>1 star</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 stars</translation>
    </message>
    <message>
        <source>%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)</source>
        <translation>%1 from seed %2 (velmora --semilla %2 --estrellas %3 makes it again)</translation>
    </message>
    <message>
        <source>%1 de la tabla «%2»</source>
        <translation>%1 from the table «%2»</translation>
    </message>
    <message>
        <source>Mapa Gravitatorio</source>
        <translation>Gravity Map</translation>
    </message>
    <message>
        <source>Muestra la intensidad de las cuencas gravitorias</source>
        <translation>Shows the strength of the gravity wells</translation>
    </message>
    <message>
        <source>Dibujar Campos</source>
        <translation>Draw Fields</translation>
    </message>
    <message>
        <source>Dibuja los campos gravitatorios de los cuerpos</source>
        <translation>Draws the gravitational fields of the bodies</translation>
    </message>
    <message>
        <source>Busc.-Masiva</source>
        <translation>Find Most Massive</translation>
    </message>
    <message>
        <source>Busca la Estrella más masiva</source>
        <translation>Finds the most massive star</translation>
    </message>
    <message>
        <source>Posición X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Colour :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Speed :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>Nº Estrellas</source>
        <translation>No. of Stars</translation>
    </message>
    <message>
        <source>Seleccionar Estrella</source>
        <translation>Select Star</translation>
    </message>
    <message>
        <source>&quot;Masa de Sol &quot; ~=  1.99E+30</source>
        <translation>Solar mass ≈ 1.99E+30 kg</translation>
    </message>
    <message>
        <source>Datos de la estrella</source>
        <translation>Star data</translation>
    </message>
    <message>
        <source>Progreso del cálculo</source>
        <translation>Calculation progress</translation>
    </message>
    <message>
        <source>Porcentaje realizado</source>
        <translation>Percentage done</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Space</translation>
    </message>
</context>
</TS>
