<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es">
<context>
    <name>Campo</name>
    <message>
        <source>Estrella %1:</source>
        <translation>Estrella %1:</translation>
    </message>
</context>
<context>
    <name>Colores</name>
    <message>
        <source>negro</source>
        <translation>negre</translation>
    </message>
    <message>
        <source>azul marino</source>
        <translation>blau marí</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>verd fosc</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>verd blavós</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>granat</translation>
    </message>
    <message>
        <source>púrpura</source>
        <translation>porpra</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>verd oliva</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>gris clar</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation>verd llima</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>vermell</translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation>fúcsia</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>groc</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>Descripcion</name>
    <message>
        <source>el mapa gravitatorio y los campos</source>
        <translation>el mapa gravitatori i els camps</translation>
    </message>
    <message>
        <source>el mapa gravitatorio</source>
        <translation>el mapa gravitatori</translation>
    </message>
    <message>
        <source>los campos sobre las estrellas</source>
        <translation>els camps sobre les estrelles</translation>
    </message>
    <message>
        <source>estrellas y ejes</source>
        <translation>estrelles i eixos</translation>
    </message>
    <message>
        <source>semilla %1</source>
        <translation>llavor %1</translation>
    </message>
    <message>
        <source>tabla %1</source>
        <translation>taula %1</translation>
    </message>
    <message>
        <source>%1 estrellas; vista: %2; muestra %3; %4</source>
        <translation>%1 estrelles; vista: %2; mostra %3; %4</translation>
    </message>
</context>
<context>
    <name>Errores</name>
    <message>
        <source>Desbordamiento</source>
        <translation>Desbordament</translation>
    </message>
    <message>
        <source>División por cero</source>
        <translation>Divisió per zero</translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Operació de coma flotant no vàlida</translation>
    </message>
    <message>
        <source>Subíndice fuera del intervalo</source>
        <translation>Subíndex fora de l&apos;interval</translation>
    </message>
    <message>
        <source>Llamada a procedimiento o argumento no válido</source>
        <translation>Crida a procediment o argument no vàlid</translation>
    </message>
    <message>
        <source>No se pudo iniciar un hilo de cálculo</source>
        <translation>No s&apos;ha pogut iniciar un fil de càlcul</translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation>Error desconegut</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <source>Intensidad: %1</source>
        <translation>Intensitat: %1</translation>
    </message>
    <message>
        <source>Tira más: Estrella %1</source>
        <translation>Atreu més: Estrella %1</translation>
    </message>
</context>
<context>
    <name>Motivos</name>
    <message>
        <source>el fichero no existe</source>
        <translation>el fitxer no existeix</translation>
    </message>
    <message>
        <source>no hay permiso para leer el fichero</source>
        <translation>no hi ha permís per llegir el fitxer</translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero normal</source>
        <translation>és una canonada amb nom, no un fitxer normal</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero normal</source>
        <translation>és un dispositiu, no un fitxer normal</translation>
    </message>
    <message>
        <source>es un socket, no un fichero normal</source>
        <translation>és un sòcol, no un fitxer normal</translation>
    </message>
    <message>
        <source>es una tubería con nombre y nadie lee de ella</source>
        <translation>és una canonada amb nom i ningú no en llegeix</translation>
    </message>
    <message>
        <source>el fichero es demasiado grande</source>
        <translation>el fitxer és massa gran</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta o en el archivo</source>
        <translation>no hi ha permís per escriure a la carpeta o al fitxer</translation>
    </message>
    <message>
        <source>la carpeta está en un medio de solo lectura</source>
        <translation>la carpeta és en un suport de només lectura</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>hi ha una carpeta amb aquest nom</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>el disc està ple</translation>
    </message>
    <message>
        <source>la carpeta no existe o ha sido borrada</source>
        <translation>la carpeta no existeix o s&apos;ha esborrat</translation>
    </message>
    <message>
        <source>una parte del camino no es una carpeta</source>
        <translation>un dels noms del camí no és una carpeta</translation>
    </message>
    <message>
        <source>hay demasiados niveles de enlaces simbólicos</source>
        <translation>hi ha massa nivells d&apos;enllaços simbòlics</translation>
    </message>
    <message>
        <source>el nombre del fichero es demasiado largo</source>
        <translation>el nom del fitxer és massa llarg</translation>
    </message>
    <message>
        <source>el fichero pasa del tamaño que admite el sistema</source>
        <translation>el fitxer passa de la mida que admet el sistema</translation>
    </message>
    <message>
        <source>error de entrada o salida en el dispositivo</source>
        <translation>error d&apos;entrada o sortida al dispositiu</translation>
    </message>
    <message>
        <source>el dispositivo no existe o no está disponible</source>
        <translation>el dispositiu no existeix o no està disponible</translation>
    </message>
    <message>
        <source>nadie lee ya de la tubería</source>
        <translation>ja no llegeix ningú de la canonada</translation>
    </message>
    <message>
        <source>el fichero está ocupado</source>
        <translation>el fitxer està ocupat</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>hi ha massa fitxers oberts</translation>
    </message>
    <message>
        <source>memoria insuficiente</source>
        <translation>memòria insuficient</translation>
    </message>
    <message>
        <source>el sistema no admite esa operación en ese fichero</source>
        <translation>el sistema no admet aquesta operació en aquest fitxer</translation>
    </message>
    <message>
        <source>el fichero no admite más datos por ahora</source>
        <translation>el fitxer no admet més dades ara per ara</translation>
    </message>
    <message>
        <source>la salida no está abierta</source>
        <translation>la sortida no està oberta</translation>
    </message>
    <message>
        <source>el fichero está en otro sistema de ficheros</source>
        <translation>el fitxer és en un altre sistema de fitxers</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>error del sistema número %1</translation>
    </message>
</context>
<context>
    <name>Números</name>
    <message>
        <source>,</source>
        <extracomment>The decimal mark of numbers read aloud by a screen reader.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>sin valor</source>
        <translation>sense valor</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinit</translation>
    </message>
    <message>
        <source>%1 × 10 elevado a %2</source>
        <translation>%1 × 10 elevat a %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source>%1; velmora --help muestra las opciones</source>
        <translation>%1; velmora --help mostra les opcions</translation>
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
        <translation>Ús: velmora [opcions]
Visor de la gravetat newtoniana en un camp d&apos;estrelles a l&apos;atzar.
Sense opcions obre la finestra amb un camp nou de 10 estrelles.

Opcions:
  -h, --help                 mostra aquesta ajuda i acaba
  -v, --version              mostra la versió i acaba
  --estrellas N              el camp té N estrelles: 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500
  --semilla S                fa el camp amb la llavor S (de 0 a 4294967295) en lloc del rellotge
  --tabla FITXER             llegeix les estrelles d&apos;una taula en lloc de fer-les a l&apos;atzar
  --ejemplo NOM              obre un dels camps que vénen amb el programa
  --ejemplos                 llista els camps d&apos;exemple i acaba
  --idioma CODI              parla en aquest idioma: es, en, pt_BR, fr o ca (sense l&apos;opció, en el
                             de l&apos;escriptori, i en castellà si no és cap d&apos;aquests)
  --exportar-tabla FITXER    escriu les estrelles del camp en una taula
  --imagen FITXER            escriu el camp tal com el dibuixa la finestra en començar
  --mapa FITXER              escriu el dibuix de «Mapa gravitatori» sobre el camp
  --campos FITXER            escriu el dibuix de «Dibuixar camps» sobre el camp
  --valores-mapa FITXER      escriu la intensitat i el gris de cada punt del mapa
  --valores-campos FITXER    escriu l&apos;estrella que més atreu en cada punt dels camps

Amb --exportar-tabla, --imagen, --mapa, --campos o --valores-* no s&apos;obre cap finestra:
s&apos;escriuen els fitxers demanats i el programa acaba. Els dibuixos fan 417 x 337 píxels, en BMP
o PNG segons l&apos;extensió (.bmp, .png). Els valors van en CSV (x,y,tiron,gris o x,y,estrella,
punt per punt, columna per columna) o en NPY de NumPy segons l&apos;extensió (.csv, .npy).
Una taula és un text amb la capçalera posicionX,posicionY,masa,color (i una cinquena columna
velocidad si es vol) i una estrella per línia, separada per comes, punts i comes o
tabuladors com la desen els fulls de càlcul (amb punt i coma o tabulador, la coma és
la coma decimal); es llegeixen com a màxim 500 estrelles i %1. El nom - és l&apos;entrada
estàndard per a --tabla i la sortida estàndard per a --exportar-tabla i --valores-*. Cada
sortida necessita un nom propi, diferent del de la taula que es llegeix.

Estat de sortida: 0 si tot ha anat bé, 1 si un fitxer no s&apos;ha pogut llegir o escriure,
2 si les opcions no són vàlides.
</translation>
    </message>
    <message>
        <source>argumento no esperado %1</source>
        <translation>argument inesperat %1</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>opció desconeguda %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>l&apos;opció %1 no porta valor</translation>
    </message>
    <message>
        <source>a la opción %1 le falta su valor</source>
        <translation>a l&apos;opció %1 li falta el valor</translation>
    </message>
    <message>
        <source>la opción --%1 se ha dado dos veces</source>
        <translation>l&apos;opció --%1 s&apos;ha donat dues vegades</translation>
    </message>
    <message>
        <source>--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</source>
        <translation>--estrellas %1 no és cap de les quantitats 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</translation>
    </message>
    <message>
        <source>--semilla %1 debe ser un número entero de 0 a 4294967295</source>
        <translation>--semilla %1 ha de ser un nombre enter de 0 a 4294967295</translation>
    </message>
    <message>
        <source>no hay ningún ejemplo llamado %1; velmora --ejemplos los lista</source>
        <translation>no hi ha cap exemple anomenat %1; velmora --ejemplos els llista</translation>
    </message>
    <message>
        <source>--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca</source>
        <translation>--idioma %1 no és cap dels idiomes es, en, pt_BR, fr o ca</translation>
    </message>
    <message>
        <source>--%1 necesita el nombre de un fichero</source>
        <translation>--%1 necessita el nom d&apos;un fitxer</translation>
    </message>
    <message>
        <source>--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla</source>
        <translation>--tabla no es pot fer servir juntament amb --estrellas ni amb --semilla: les estrelles surten de la taula</translation>
    </message>
    <message>
        <source>--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las estrellas salen del ejemplo</source>
        <translation>--ejemplo no es pot fer servir juntament amb --tabla, --estrellas ni --semilla: les estrelles surten de l&apos;exemple</translation>
    </message>
    <message>
        <source>%1: los valores se escriben en CSV o NPY; el nombre debe acabar en .csv o .npy (o ser - para el CSV en la salida estándar)</source>
        <translation>%1: els valors s&apos;escriuen en CSV o NPY; el nom ha d&apos;acabar en .csv o .npy (o ser - per al CSV a la sortida estàndard)</translation>
    </message>
    <message>
        <source>un dibujo no se escribe en la salida estándar («-»): su formato sale de la extensión del nombre, .bmp o .png</source>
        <translation>un dibuix no s&apos;escriu a la sortida estàndard («-»): el format surt de l&apos;extensió del nom, .bmp o .png</translation>
    </message>
    <message>
        <source>%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png</source>
        <translation>%1: el dibuix s&apos;escriu en BMP o PNG; el nom ha d&apos;acabar en .bmp o .png</translation>
    </message>
    <message>
        <source>%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; elija otro nombre</source>
        <translation>%1 %2 és la taula que es llegeix (--tabla): escriure-la l&apos;esborraria; trieu un altre nom</translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo</source>
        <translation>%1 %2 i %3 %4 van al mateix fitxer; cada sortida necessita el seu</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>l&apos;entrada estàndard</translation>
    </message>
    <message>
        <source>el ejemplo %1 no se pudo leer</source>
        <translation>no s&apos;ha pogut llegir l&apos;exemple %1</translation>
    </message>
    <message>
        <source>no se pudo leer la tabla %1: %2</source>
        <translation>no s&apos;ha pogut llegir la taula %1: %2</translation>
    </message>
    <message>
        <source> (una tabla tiene como mucho %1)</source>
        <translation> (una taula té com a màxim %1)</translation>
    </message>
    <message>
        <source>entrada estándar</source>
        <translation>entrada estàndard</translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>no s&apos;ha pogut escriure %1: %2</translation>
    </message>
    <message>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>no s&apos;ha pogut escriure a la sortida estàndard: %1</translation>
    </message>
    <message>
        <source>error en tiempo de ejecución: %1</source>
        <translation>error en temps d&apos;execució: %1</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Campo: %1 estrellas, semilla %2</source>
        <translation>Camp: %1 estrelles, llavor %2</translation>
    </message>
    <message>
        <source>Campo: %1 estrellas de la tabla «%2»</source>
        <translation>Camp: %1 estrelles de la taula «%2»</translation>
    </message>
    <message>
        <source>enlace a este campo</source>
        <translation>enllaç a aquest camp</translation>
    </message>
    <message>
        <source>Abrir una tabla…</source>
        <translation>Obrir una taula…</translation>
    </message>
    <message>
        <source>Tabla de estrellas</source>
        <translation>Taula d&apos;estrelles</translation>
    </message>
    <message>
        <source>Guardar la tabla</source>
        <translation>Desar la taula</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>Palabras</name>
    <message>
        <source>%1 sol</source>
        <translation>%1 massa solar</translation>
    </message>
    <message>
        <source>%1 soles</source>
        <translation>%1 masses solars</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Estrella %1: %2, masa %3 kg (%4), color %5</source>
        <translation>Estrella %1: %2, massa %3 kg (%4), color %5</translation>
    </message>
    <message>
        <source>Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7</source>
        <translation>Posició X: %1; Y: %2; Massa: %3 kg (%4); Color: %5; Velocitat: %6; Número: %7</translation>
    </message>
    <message>
        <source>Ninguna estrella mostrada todavía</source>
        <translation>Encara no es mostra cap estrella</translation>
    </message>
    <message>
        <source>Estrella %1 marcada en el espacio</source>
        <translation>Estrella %1 marcada a l&apos;espai</translation>
    </message>
    <message>
        <source>La más masiva: %1</source>
        <translation>La més massiva: %1</translation>
    </message>
    <message>
        <source>%1 estrella</source>
        <translation>%1 estrella</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 estrelles</translation>
    </message>
    <message>
        <source>Campo nuevo: %1, semilla %2</source>
        <translation>Camp nou: %1, llavor %2</translation>
    </message>
    <message>
        <source>Campo de la tabla %1: %2</source>
        <translation>Camp de la taula %1: %2</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado: sin estrellas no hay atracción</source>
        <translation>Mapa gravitatori dibuixat: sense estrelles no hi ha atracció</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la estrella %6</source>
        <translation>Mapa gravitatori dibuixat. Atracció més forta a %1 (intensitat %2), a prop de l&apos;estrella %3; més feble a %4 (intensitat %5), a prop de l&apos;estrella %6</translation>
    </message>
    <message>
        <source>Campos dibujados: sin estrellas no hay regiones</source>
        <translation>Camps dibuixats: sense estrelles no hi ha regions</translation>
    </message>
    <message>
        <source>%1 región</source>
        <translation>%1 regió</translation>
    </message>
    <message>
        <source>%1 regiones</source>
        <translation>%1 regions</translation>
    </message>
    <message>
        <source>Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio</source>
        <translation>Camps dibuixats: %1; la més gran, de l&apos;estrella %2, cobreix el %3 % de l&apos;espai</translation>
    </message>
    <message>
        <source>x de %1 a %2, y de %3 a %4</source>
        <translation>x de %1 a %2, y de %3 a %4</translation>
    </message>
    <message>
        <source>Vista ampliada: %1</source>
        <translation>Vista ampliada: %1</translation>
    </message>
    <message>
        <source>Vista anterior: %1</source>
        <translation>Vista anterior: %1</translation>
    </message>
    <message>
        <source>Vista desplazada: %1</source>
        <translation>Vista desplaçada: %1</translation>
    </message>
    <message>
        <source>Fotografía guardada en %1</source>
        <translation>Fotografia desada a %1</translation>
    </message>
    <message>
        <source>Tabla guardada en %1</source>
        <translation>Taula desada a %1</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation>Dibuix desat a %1</translation>
    </message>
    <message>
        <source>Tabla descargada como %1</source>
        <translation>Taula baixada com a %1</translation>
    </message>
    <message>
        <source>Fotografía descargada como %1</source>
        <translation>Fotografia baixada com a %1</translation>
    </message>
    <message>
        <source>Dibujo copiado</source>
        <translation>Dibuix copiat</translation>
    </message>
    <message>
        <source>Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez</source>
        <translation>Cursor de teclat a l&apos;espai: Majúscules i les fletxes el mouen, amb Control de deu en deu</translation>
    </message>
    <message>
        <source>Cursor de teclado retirado</source>
        <translation>Cursor de teclat retirat</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Posicion X:</source>
        <translation>Posició X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa : </source>
        <translation>Massa : </translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Color :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Velocitat :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>Núm.:</translation>
    </message>
</context>
<context>
    <name>Principal</name>
    <message>
        <source>Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).</source>
        <translation>El Velmora 2 necessita una pantalla gràfica i no se n&apos;ha trobat cap (DISPLAY no està definit).</translation>
    </message>
    <message>
        <source>Velmora 2 no pudo abrir la pantalla gráfica (%1).</source>
        <translation>El Velmora 2 no ha pogut obrir la pantalla gràfica (%1).</translation>
    </message>
    <message>
        <source>el procesador no puede usar «%1»; se usa el mejor que tiene</source>
        <translation>el processador no pot fer servir «%1»; es fa servir el millor que té</translation>
    </message>
    <message>
        <source>no se pudo preparar el dibujo sin pantalla</source>
        <translation>no s&apos;ha pogut preparar el dibuix sense pantalla</translation>
    </message>
</context>
<context>
    <name>Progreso</name>
    <message>
        <source>Realizado: %1%</source>
        <translation>Fet: %1 %</translation>
    </message>
</context>
<context>
    <name>Tablas</name>
    <message>
        <source>un número entero de -3128 a 3128</source>
        <translation>un nombre enter de -3128 a 3128</translation>
    </message>
    <message>
        <source>un número entero de -2528 a 2528</source>
        <translation>un nombre enter de -2528 a 2528</translation>
    </message>
    <message>
        <source>un número entero desde 4.975E+29 y menor que 1.99E+32</source>
        <translation>un nombre enter des de 4.975E+29 i menor que 1.99E+32</translation>
    </message>
    <message>
        <source>un número entero de 0 a 15</source>
        <translation>un nombre enter de 0 a 15</translation>
    </message>
    <message>
        <source>un número entero de 0 a 49999</source>
        <translation>un nombre enter de 0 a 49999</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>línia %1, columna %2: %3</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>línia %1: %2</translation>
    </message>
    <message>
        <source>columna %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas en esta línea no se cierran</source>
        <translation>unes cometes obertes en aquesta línia no es tanquen</translation>
    </message>
    <message>
        <source>falta la cabecera &quot;posicionX,posicionY,masa,color&quot;</source>
        <translation>falta la capçalera «posicionX,posicionY,masa,color»</translation>
    </message>
    <message>
        <source>la cabecera no se entiende: la columna %1 es %2 y debería ser «%3» (el separador encontrado es %4; se espera posicionX, posicionY, masa, color y, si se quiere, velocidad)</source>
        <translation>no s&apos;entén la capçalera: la columna %1 és %2 i hauria de ser «%3» (el separador trobat és %4; s&apos;espera posicionX, posicionY, masa, color i, si es vol, velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columna y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>la capçalera té %1 columna i n&apos;hauria de tenir 4 (posicionX, posicionY, masa, color) o 5 (i velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columnas separadas por %2 y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>la capçalera té %1 columnes separades per %2 i n&apos;hauria de tenir 4 (posicionX, posicionY, masa, color) o 5 (i velocidad)</translation>
    </message>
    <message>
        <source>se esperaban %1 valores separados por %2 y hay %3</source>
        <translation>s&apos;esperaven %1 valors separats per %2 i n&apos;hi ha %3</translation>
    </message>
    <message>
        <source>%1 no es un número; se esperaba %2</source>
        <translation>%1 no és un nombre; s&apos;esperava %2</translation>
    </message>
    <message>
        <source> (con comas entre valores, los decimales van con punto)</source>
        <translation> (amb comes entre valors, els decimals van amb punt)</translation>
    </message>
    <message>
        <source>se esperaba %1 y hay %2</source>
        <translation>s&apos;esperava %1 i hi ha %2</translation>
    </message>
    <message>
        <source>una tabla tiene como mucho %1 estrellas</source>
        <translation>una taula té com a màxim %1 estrelles</translation>
    </message>
    <message>
        <source>la tabla no tiene ninguna estrella</source>
        <translation>la taula no té cap estrella</translation>
    </message>
    <message>
        <source>el tabulador</source>
        <translation>el tabulador</translation>
    </message>
</context>
<context>
    <name>VentanaAyuda</name>
    <message>
        <source>Ayuda de Velmora 2</source>
        <translation>Ajuda del Velmora 2</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Campo actual:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Camp actual:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓN Y LICENCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna garantía.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓ I LLICÈNCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programari lliure: es pot utilitzar, estudiar, compartir i modificar segons la Llicència Pública General de GNU, versió 3 o posterior. Es distribueix sense cap garantia.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>fmrInicial</name>
    <message>
        <source>Tomar Fotografía</source>
        <translation>Fer una fotografia</translation>
    </message>
    <message>
        <source>Color de la estrella: %1</source>
        <translation>Color de l&apos;estrella: %1</translation>
    </message>
    <message>
        <source>Si usas &quot;Dibujar Campos&quot; o &quot;Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia</source>
        <translation>Si fas servir «Dibuixar camps» o «Mapa gravitatori» amb més de 100 estrelles, els càlculs trigaran: fes-ho només si tens una bona màquina o molta paciència</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución: %1</source>
        <translation>Error en temps d&apos;execució: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la fotografía &quot;%1&quot;: %2</source>
        <translation>No s&apos;ha pogut desar la fotografia «%1»: %2</translation>
    </message>
    <message>
        <source>Abrir una tabla de estrellas</source>
        <translation>Obrir una taula d&apos;estrelles</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv *.txt)</source>
        <translation>Taules d&apos;estrelles (*.csv *.txt)</translation>
    </message>
    <message>
        <source>No se pudo abrir la tabla «%1»: %2</source>
        <translation>No s&apos;ha pogut obrir la taula «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el campo como tabla</source>
        <translation>Desar el camp com a taula</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv)</source>
        <translation>Taules d&apos;estrelles (*.csv)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla «%1»: %2</source>
        <translation>No s&apos;ha pogut desar la taula «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el dibujo</source>
        <translation>Desar el dibuix</translation>
    </message>
    <message>
        <source>Dibujos (*.png *.bmp)</source>
        <translation>Dibuixos (*.png *.bmp)</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo «%1»: %2</source>
        <translation>No s&apos;ha pogut desar el dibuix «%1»: %2</translation>
    </message>
    <message>
        <source>1 estrella</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 estrelles</translation>
    </message>
    <message>
        <source>%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)</source>
        <translation>%1 de la llavor %2 (velmora --semilla %2 --estrellas %3 el torna a fer)</translation>
    </message>
    <message>
        <source>%1 de la tabla «%2»</source>
        <translation>%1 de la taula «%2»</translation>
    </message>
    <message>
        <source>Mapa Gravitatorio</source>
        <translation>Mapa gravitatori</translation>
    </message>
    <message>
        <source>Muestra la intensidad de las cuencas gravitorias</source>
        <translation>Mostra la intensitat dels pous gravitatoris</translation>
    </message>
    <message>
        <source>Dibujar Campos</source>
        <translation>Dibuixar camps</translation>
    </message>
    <message>
        <source>Dibuja los campos gravitatorios de los cuerpos</source>
        <translation>Dibuixa els camps gravitatoris dels cossos</translation>
    </message>
    <message>
        <source>Busc.-Masiva</source>
        <translation>La més massiva</translation>
    </message>
    <message>
        <source>Busca la Estrella más masiva</source>
        <translation>Cerca l&apos;estrella més massiva</translation>
    </message>
    <message>
        <source>Posición X:</source>
        <translation>Posició X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Color :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Velocitat :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>Núm.:</translation>
    </message>
    <message>
        <source>Nº Estrellas</source>
        <translation>Estrelles</translation>
    </message>
    <message>
        <source>Seleccionar Estrella</source>
        <translation>Triar estrella</translation>
    </message>
    <message>
        <source>&quot;Masa de Sol &quot; ~=  1.99E+30</source>
        <translation>Massa solar ≈ 1.99E+30 kg</translation>
    </message>
    <message>
        <source>Datos de la estrella</source>
        <translation>Dades de l&apos;estrella</translation>
    </message>
    <message>
        <source>Progreso del cálculo</source>
        <translation>Progrés del càlcul</translation>
    </message>
    <message>
        <source>Porcentaje realizado</source>
        <translation>Percentatge fet</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espai</translation>
    </message>
</context>
</TS>
