<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>Campo</name>
    <message>
        <source>Estrella %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colores</name>
    <message>
        <source>negro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azul marino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>granate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>púrpura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oliva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rojo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanco</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Descripcion</name>
    <message>
        <source>el mapa gravitatorio y los campos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el mapa gravitatorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>los campos sobre las estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estrellas y ejes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semilla %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabla %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 estrellas; vista: %2; muestra %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errores</name>
    <message>
        <source>Desbordamiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>División por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subíndice fuera del intervalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llamada a procedimiento o argumento no válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo iniciar un hilo de cálculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <source>Intensidad: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tira más: Estrella %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Motivos</name>
    <message>
        <source>el fichero no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay permiso para leer el fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es un socket, no un fichero normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una tubería con nombre y nadie lee de ella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el fichero es demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta o en el archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carpeta está en un medio de solo lectura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carpeta no existe o ha sido borrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una parte del camino no es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hay demasiados niveles de enlaces simbólicos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el nombre del fichero es demasiado largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el fichero pasa del tamaño que admite el sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error de entrada o salida en el dispositivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el dispositivo no existe o no está disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nadie lee ya de la tubería</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el fichero está ocupado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memoria insuficiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el sistema no admite esa operación en ese fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el fichero no admite más datos por ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la salida no está abierta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el fichero está en otro sistema de ficheros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Números</name>
    <message>
        <source>,</source>
        <extracomment>The decimal mark of numbers read aloud by a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infinito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × 10 elevado a %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source>%1; velmora --help muestra las opciones</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argumento no esperado %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a la opción %1 le falta su valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la opción --%1 se ha dado dos veces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--semilla %1 debe ser un número entero de 0 a 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay ningún ejemplo llamado %1; velmora --ejemplos los lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 necesita el nombre de un fichero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las estrellas salen del ejemplo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: los valores se escriben en CSV o NPY; el nombre debe acabar en .csv o .npy (o ser - para el CSV en la salida estándar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un dibujo no se escribe en la salida estándar («-»): su formato sale de la extensión del nombre, .bmp o .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; elija otro nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el ejemplo %1 no se pudo leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo leer la tabla %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (una tabla tiene como mucho %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrada estándar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error en tiempo de ejecución: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Campo: %1 estrellas, semilla %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo: %1 estrellas de la tabla «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enlace a este campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir una tabla…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla de estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar la tabla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palabras</name>
    <message>
        <source>%1 sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 soles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrella %1: %2, masa %3 kg (%4), color %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninguna estrella mostrada todavía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrella %1 marcada en el espacio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La más masiva: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 estrella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo nuevo: %1, semilla %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo de la tabla %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado: sin estrellas no hay atracción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la estrella %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campos dibujados: sin estrellas no hay regiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 región</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 regiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x de %1 a %2, y de %3 a %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista ampliada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista anterior: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista desplazada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotografía guardada en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla guardada en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla descargada como %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotografía descargada como %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujo copiado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor de teclado retirado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Posicion X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masa : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Principal</name>
    <message>
        <source>Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora 2 no pudo abrir la pantalla gráfica (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el procesador no puede usar «%1»; se usa el mejor que tiene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo preparar el dibujo sin pantalla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progreso</name>
    <message>
        <source>Realizado: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tablas</name>
    <message>
        <source>un número entero de -3128 a 3128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número entero de -2528 a 2528</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número entero desde 4.975E+29 y menor que 1.99E+32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número entero de 0 a 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número entero de 0 a 49999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columna %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unas comillas abiertas en esta línea no se cierran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la cabecera &quot;posicionX,posicionY,masa,color&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera no se entiende: la columna %1 es %2 y debería ser «%3» (el separador encontrado es %4; se espera posicionX, posicionY, masa, color y, si se quiere, velocidad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columna y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columnas separadas por %2 y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaban %1 valores separados por %2 y hay %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un número; se esperaba %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (con comas entre valores, los decimales van con punto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba %1 y hay %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una tabla tiene como mucho %1 estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla no tiene ninguna estrella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el tabulador</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VentanaAyuda</name>
    <message>
        <source>Ayuda de Velmora 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Campo actual:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓN Y LICENCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna garantía.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fmrInicial</name>
    <message>
        <source>Tomar Fotografía</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color de la estrella: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si usas &quot;Dibujar Campos&quot; o &quot;Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la fotografía &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir una tabla de estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir la tabla «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar el campo como tabla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar el dibujo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujos (*.png *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 estrella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de la tabla «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa Gravitatorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra la intensidad de las cuencas gravitorias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibujar Campos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja los campos gravitatorios de los cuerpos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busc.-Masiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busca la Estrella más masiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posición X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Estrellas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccionar Estrella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Masa de Sol &quot; ~=  1.99E+30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos de la estrella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progreso del cálculo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porcentaje realizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
