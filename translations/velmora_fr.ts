<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es">
<context>
    <name>Campo</name>
    <message>
        <source>Estrella %1:</source>
        <translation>Étoile %1 :</translation>
    </message>
</context>
<context>
    <name>Colores</name>
    <message>
        <source>negro</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>azul marino</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>púrpura</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>jaune</translation>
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
        <translation>la carte de gravité et les champs</translation>
    </message>
    <message>
        <source>el mapa gravitatorio</source>
        <translation>la carte de gravité</translation>
    </message>
    <message>
        <source>los campos sobre las estrellas</source>
        <translation>les champs sur les étoiles</translation>
    </message>
    <message>
        <source>estrellas y ejes</source>
        <translation>étoiles et axes</translation>
    </message>
    <message>
        <source>semilla %1</source>
        <translation>graine %1</translation>
    </message>
    <message>
        <source>tabla %1</source>
        <translation>tableau %1</translation>
    </message>
    <message>
        <source>%1 estrellas; vista: %2; muestra %3; %4</source>
        <translation>%1 étoiles ; vue : %2 ; montre %3 ; %4</translation>
    </message>
</context>
<context>
    <name>Errores</name>
    <message>
        <source>Desbordamiento</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>División por cero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Subíndice fuera del intervalo</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Llamada a procedimiento o argumento no válido</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>No se pudo iniciar un hilo de cálculo</source>
        <translation>Impossible de lancer un fil de calcul</translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <source>Intensidad: %1</source>
        <translation>Intensité : %1</translation>
    </message>
    <message>
        <source>Tira más: Estrella %1</source>
        <translation>Attire le plus : Étoile %1</translation>
    </message>
</context>
<context>
    <name>Motivos</name>
    <message>
        <source>el fichero no existe</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>no hay permiso para leer el fichero</source>
        <translation>pas d&apos;autorisation de lire le fichier</translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero normal</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero normal</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>es un socket, no un fichero normal</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>es una tubería con nombre y nadie lee de ella</source>
        <translation>c&apos;est un tube nommé et personne n&apos;y lit</translation>
    </message>
    <message>
        <source>el fichero es demasiado grande</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta o en el archivo</source>
        <translation>pas d&apos;autorisation d&apos;écrire dans le dossier ou dans le fichier</translation>
    </message>
    <message>
        <source>la carpeta está en un medio de solo lectura</source>
        <translation>le dossier est sur un support en lecture seule</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>il existe un dossier de ce nom</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>la carpeta no existe o ha sido borrada</source>
        <translation>le dossier n&apos;existe pas ou a été supprimé</translation>
    </message>
    <message>
        <source>una parte del camino no es una carpeta</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>hay demasiados niveles de enlaces simbólicos</source>
        <translation>il y a trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>el nombre del fichero es demasiado largo</source>
        <translation>le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>el fichero pasa del tamaño que admite el sistema</source>
        <translation>le fichier dépasse la taille admise par le système</translation>
    </message>
    <message>
        <source>error de entrada o salida en el dispositivo</source>
        <translation>erreur d&apos;entrée-sortie sur le périphérique</translation>
    </message>
    <message>
        <source>el dispositivo no existe o no está disponible</source>
        <translation>le périphérique n&apos;existe pas ou n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>nadie lee ya de la tubería</source>
        <translation>plus personne ne lit dans le tube</translation>
    </message>
    <message>
        <source>el fichero está ocupado</source>
        <translation>le fichier est occupé</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>il y a trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>memoria insuficiente</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>el sistema no admite esa operación en ese fichero</source>
        <translation>le système ne permet pas cette opération sur ce fichier</translation>
    </message>
    <message>
        <source>el fichero no admite más datos por ahora</source>
        <translation>le fichier n&apos;accepte plus de données pour l&apos;instant</translation>
    </message>
    <message>
        <source>la salida no está abierta</source>
        <translation>la sortie n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>el fichero está en otro sistema de ficheros</source>
        <translation>le fichier est sur un autre système de fichiers</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>erreur système numéro %1</translation>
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
        <translation>sans valeur</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>%1 × 10 elevado a %2</source>
        <translation>%1 × 10 puissance %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source>%1; velmora --help muestra las opciones</source>
        <translation>%1 ; velmora --help affiche les options</translation>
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
        <translation>Usage : velmora [options]
Visualiseur de la gravitation newtonienne dans un champ d&apos;étoiles tirées au hasard.
Sans option, ouvre la fenêtre avec un nouveau champ de 10 étoiles.

Options :
  -h, --help                 affiche cette aide et quitte
  -v, --version              affiche la version et quitte
  --estrellas N              le champ a N étoiles : 2, 3, 5, 7, 10, 25, 50, 100, 250 ou 500
  --semilla S                crée le champ avec la graine S (0 à 4294967295) au lieu de l&apos;horloge
  --tabla FICHIER            lit les étoiles dans un tableau au lieu de les tirer au hasard
  --ejemplo NOM              ouvre l&apos;un des champs fournis avec le programme
  --ejemplos                 liste les champs d&apos;exemple et quitte
  --idioma CODE              parle cette langue : es, en, pt_BR, fr ou ca (sans cette option,
                             celle du bureau, ou l&apos;espagnol si ce n&apos;est aucune de celles-ci)
  --exportar-tabla FICHIER   écrit les étoiles du champ dans un tableau
  --imagen FICHIER           écrit le champ tel que la fenêtre le dessine au démarrage
  --mapa FICHIER             écrit le dessin de «Carte de gravité» sur le champ
  --campos FICHIER           écrit le dessin de «Tracer les champs» sur le champ
  --valores-mapa FICHIER     écrit l&apos;intensité et le niveau de gris de chaque point de la carte
  --valores-campos FICHIER   écrit l&apos;étoile qui attire le plus en chaque point des champs

Avec --exportar-tabla, --imagen, --mapa, --campos ou --valores-*, aucune fenêtre ne s&apos;ouvre :
les fichiers demandés sont écrits et le programme s&apos;arrête. Les dessins font 417 x 337 pixels,
en BMP ou en PNG selon l&apos;extension (.bmp, .png). Les valeurs vont en CSV (x,y,tiron,gris ou
x,y,estrella, point par point, colonne par colonne) ou en NPY de NumPy selon l&apos;extension
(.csv, .npy). Un tableau est un texte avec l&apos;en-tête posicionX,posicionY,masa,color (et, si on
veut, une cinquième colonne velocidad) et une étoile par ligne, séparée par des virgules, des
points-virgules ou des tabulations comme l&apos;enregistrent les tableurs (avec point-virgule ou
tabulation, la virgule est le séparateur décimal) ; on lit au plus 500 étoiles et %1.
Le nom - désigne l&apos;entrée standard pour --tabla et la sortie standard pour --exportar-tabla
et --valores-*. Chaque sortie a besoin de son propre nom, différent de celui du tableau lu.

Code de sortie : 0 si tout s&apos;est bien passé, 1 si un fichier n&apos;a pas pu être lu ou écrit,
2 si les options ne sont pas valides.
</translation>
    </message>
    <message>
        <source>argumento no esperado %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>a la opción %1 le falta su valor</source>
        <translation>il manque la valeur de l&apos;option %1</translation>
    </message>
    <message>
        <source>la opción --%1 se ha dado dos veces</source>
        <translation>l&apos;option --%1 a été donnée deux fois</translation>
    </message>
    <message>
        <source>--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</source>
        <translation>--estrellas %1 n&apos;est pas l&apos;un des nombres 2, 3, 5, 7, 10, 25, 50, 100, 250 ou 500</translation>
    </message>
    <message>
        <source>--semilla %1 debe ser un número entero de 0 a 4294967295</source>
        <translation>--semilla %1 doit être un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>no hay ningún ejemplo llamado %1; velmora --ejemplos los lista</source>
        <translation>il n&apos;y a aucun exemple nommé %1 ; velmora --ejemplos en donne la liste</translation>
    </message>
    <message>
        <source>--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca</source>
        <translation>--idioma %1 n&apos;est pas l&apos;une des langues es, en, pt_BR, fr ou ca</translation>
    </message>
    <message>
        <source>--%1 necesita el nombre de un fichero</source>
        <translation>--%1 a besoin d&apos;un nom de fichier</translation>
    </message>
    <message>
        <source>--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla</source>
        <translation>--tabla ne peut pas s&apos;utiliser avec --estrellas ni avec --semilla : les étoiles viennent du tableau</translation>
    </message>
    <message>
        <source>--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las estrellas salen del ejemplo</source>
        <translation>--ejemplo ne peut pas s&apos;utiliser avec --tabla, --estrellas ni --semilla : les étoiles viennent de l&apos;exemple</translation>
    </message>
    <message>
        <source>%1: los valores se escriben en CSV o NPY; el nombre debe acabar en .csv o .npy (o ser - para el CSV en la salida estándar)</source>
        <translation>%1 : les valeurs s&apos;écrivent en CSV ou en NPY ; le nom doit se terminer par .csv ou .npy (ou être - pour le CSV sur la sortie standard)</translation>
    </message>
    <message>
        <source>un dibujo no se escribe en la salida estándar («-»): su formato sale de la extensión del nombre, .bmp o .png</source>
        <translation>un dessin ne s&apos;écrit pas sur la sortie standard («-») : son format vient de l&apos;extension du nom, .bmp ou .png</translation>
    </message>
    <message>
        <source>%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png</source>
        <translation>%1 : le dessin s&apos;écrit en BMP ou en PNG ; le nom doit se terminer par .bmp ou .png</translation>
    </message>
    <message>
        <source>%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; elija otro nombre</source>
        <translation>%1 %2 est le tableau lu (--tabla) : l&apos;écrire l&apos;effacerait ; choisissez un autre nom</translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo</source>
        <translation>%1 %2 et %3 %4 vont dans le même fichier ; chaque sortie a besoin du sien</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>el ejemplo %1 no se pudo leer</source>
        <translation>l&apos;exemple %1 n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>no se pudo leer la tabla %1: %2</source>
        <translation>impossible de lire le tableau %1 : %2</translation>
    </message>
    <message>
        <source> (una tabla tiene como mucho %1)</source>
        <translation> (un tableau fait au plus %1)</translation>
    </message>
    <message>
        <source>entrada estándar</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>error en tiempo de ejecución: %1</source>
        <translation>erreur d&apos;exécution : %1</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Campo: %1 estrellas, semilla %2</source>
        <translation>Champ : %1 étoiles, graine %2</translation>
    </message>
    <message>
        <source>Campo: %1 estrellas de la tabla «%2»</source>
        <translation>Champ : %1 étoiles du tableau «%2»</translation>
    </message>
    <message>
        <source>enlace a este campo</source>
        <translation>lien vers ce champ</translation>
    </message>
    <message>
        <source>Abrir una tabla…</source>
        <translation>Ouvrir un tableau…</translation>
    </message>
    <message>
        <source>Tabla de estrellas</source>
        <translation>Tableau d&apos;étoiles</translation>
    </message>
    <message>
        <source>Guardar la tabla</source>
        <translation>Enregistrer le tableau</translation>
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
        <translation>%1 masse solaire</translation>
    </message>
    <message>
        <source>%1 soles</source>
        <translation>%1 masses solaires</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Estrella %1: %2, masa %3 kg (%4), color %5</source>
        <translation>Étoile %1 : %2, masse %3 kg (%4), couleur %5</translation>
    </message>
    <message>
        <source>Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7</source>
        <translation>Position X : %1 ; Y : %2 ; Masse : %3 kg (%4) ; Couleur : %5 ; Vitesse : %6 ; Numéro : %7</translation>
    </message>
    <message>
        <source>Ninguna estrella mostrada todavía</source>
        <translation>Aucune étoile affichée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Estrella %1 marcada en el espacio</source>
        <translation>Étoile %1 marquée dans l&apos;espace</translation>
    </message>
    <message>
        <source>La más masiva: %1</source>
        <translation>La plus massive : %1</translation>
    </message>
    <message>
        <source>%1 estrella</source>
        <translation>%1 étoile</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>Campo nuevo: %1, semilla %2</source>
        <translation>Nouveau champ : %1, graine %2</translation>
    </message>
    <message>
        <source>Campo de la tabla %1: %2</source>
        <translation>Champ du tableau %1 : %2</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado: sin estrellas no hay atracción</source>
        <translation>Carte de gravité tracée : sans étoiles, il n&apos;y a pas d&apos;attraction</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la estrella %6</source>
        <translation>Carte de gravité tracée. Attraction la plus forte en %1 (intensité %2), près de l&apos;étoile %3 ; la plus faible en %4 (intensité %5), près de l&apos;étoile %6</translation>
    </message>
    <message>
        <source>Campos dibujados: sin estrellas no hay regiones</source>
        <translation>Champs tracés : sans étoiles, il n&apos;y a pas de régions</translation>
    </message>
    <message>
        <source>%1 región</source>
        <translation>%1 région</translation>
    </message>
    <message>
        <source>%1 regiones</source>
        <translation>%1 régions</translation>
    </message>
    <message>
        <source>Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio</source>
        <translation>Champs tracés : %1 ; la plus grande, celle de l&apos;étoile %2, couvre %3 % de l&apos;espace</translation>
    </message>
    <message>
        <source>x de %1 a %2, y de %3 a %4</source>
        <translation>x de %1 à %2, y de %3 à %4</translation>
    </message>
    <message>
        <source>Vista ampliada: %1</source>
        <translation>Vue agrandie : %1</translation>
    </message>
    <message>
        <source>Vista anterior: %1</source>
        <translation>Vue précédente : %1</translation>
    </message>
    <message>
        <source>Vista desplazada: %1</source>
        <translation>Vue déplacée : %1</translation>
    </message>
    <message>
        <source>Fotografía guardada en %1</source>
        <translation>Photo enregistrée dans %1</translation>
    </message>
    <message>
        <source>Tabla guardada en %1</source>
        <translation>Tableau enregistré dans %1</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation>Dessin enregistré dans %1</translation>
    </message>
    <message>
        <source>Tabla descargada como %1</source>
        <translation>Tableau téléchargé sous le nom %1</translation>
    </message>
    <message>
        <source>Fotografía descargada como %1</source>
        <translation>Photo téléchargée sous le nom %1</translation>
    </message>
    <message>
        <source>Dibujo copiado</source>
        <translation>Dessin copié</translation>
    </message>
    <message>
        <source>Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez</source>
        <translation>Curseur clavier dans l&apos;espace : Maj et les flèches le déplacent, avec Contrôle de dix en dix</translation>
    </message>
    <message>
        <source>Cursor de teclado retirado</source>
        <translation>Curseur clavier retiré</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Posicion X:</source>
        <translation>Position X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa : </source>
        <translation>Masse : </translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>N° :</translation>
    </message>
</context>
<context>
    <name>Principal</name>
    <message>
        <source>Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).</source>
        <translation>Velmora 2 a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun (DISPLAY n&apos;est pas défini).</translation>
    </message>
    <message>
        <source>Velmora 2 no pudo abrir la pantalla gráfica (%1).</source>
        <translation>Velmora 2 n&apos;a pas pu ouvrir l&apos;affichage graphique (%1).</translation>
    </message>
    <message>
        <source>el procesador no puede usar «%1»; se usa el mejor que tiene</source>
        <translation>le processeur ne peut pas utiliser «%1» ; le meilleur dont il dispose est utilisé</translation>
    </message>
    <message>
        <source>no se pudo preparar el dibujo sin pantalla</source>
        <translation>impossible de préparer le dessin sans affichage</translation>
    </message>
</context>
<context>
    <name>Progreso</name>
    <message>
        <source>Realizado: %1%</source>
        <translation>Effectué : %1 %</translation>
    </message>
</context>
<context>
    <name>Tablas</name>
    <message>
        <source>un número entero de -3128 a 3128</source>
        <translation>un nombre entier de -3128 à 3128</translation>
    </message>
    <message>
        <source>un número entero de -2528 a 2528</source>
        <translation>un nombre entier de -2528 à 2528</translation>
    </message>
    <message>
        <source>un número entero desde 4.975E+29 y menor que 1.99E+32</source>
        <translation>un nombre entier d&apos;au moins 4.975E+29 et inférieur à 1.99E+32</translation>
    </message>
    <message>
        <source>un número entero de 0 a 15</source>
        <translation>un nombre entier de 0 à 15</translation>
    </message>
    <message>
        <source>un número entero de 0 a 49999</source>
        <translation>un nombre entier de 0 à 49999</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>columna %1: %2</source>
        <translation>colonne %1 : %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas en esta línea no se cierran</source>
        <translation>des guillemets ouverts sur cette ligne ne sont pas refermés</translation>
    </message>
    <message>
        <source>falta la cabecera &quot;posicionX,posicionY,masa,color&quot;</source>
        <translation>il manque l&apos;en-tête «posicionX,posicionY,masa,color»</translation>
    </message>
    <message>
        <source>la cabecera no se entiende: la columna %1 es %2 y debería ser «%3» (el separador encontrado es %4; se espera posicionX, posicionY, masa, color y, si se quiere, velocidad)</source>
        <translation>l&apos;en-tête n&apos;est pas compris : la colonne %1 est %2 et devrait être «%3» (le séparateur trouvé est %4 ; on attend posicionX, posicionY, masa, color et, si on veut, velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columna y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>l&apos;en-tête a %1 colonne et devrait en avoir 4 (posicionX, posicionY, masa, color) ou 5 (et velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columnas separadas por %2 y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>l&apos;en-tête a %1 colonnes séparées par %2 et devrait en avoir 4 (posicionX, posicionY, masa, color) ou 5 (et velocidad)</translation>
    </message>
    <message>
        <source>se esperaban %1 valores separados por %2 y hay %3</source>
        <translation>on attendait %1 valeurs séparées par %2 et il y en a %3</translation>
    </message>
    <message>
        <source>%1 no es un número; se esperaba %2</source>
        <translation>%1 n&apos;est pas un nombre ; on attendait %2</translation>
    </message>
    <message>
        <source> (con comas entre valores, los decimales van con punto)</source>
        <translation> (avec des virgules entre les valeurs, les décimales s&apos;écrivent avec un point)</translation>
    </message>
    <message>
        <source>se esperaba %1 y hay %2</source>
        <translation>on attendait %1 et il y a %2</translation>
    </message>
    <message>
        <source>una tabla tiene como mucho %1 estrellas</source>
        <translation>un tableau contient au plus %1 étoiles</translation>
    </message>
    <message>
        <source>la tabla no tiene ninguna estrella</source>
        <translation>le tableau ne contient aucune étoile</translation>
    </message>
    <message>
        <source>el tabulador</source>
        <translation>la tabulation</translation>
    </message>
</context>
<context>
    <name>VentanaAyuda</name>
    <message>
        <source>Ayuda de Velmora 2</source>
        <translation>Aide de Velmora 2</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Campo actual:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Champ actuel :&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓN Y LICENCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna garantía.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSION ET LICENCE&lt;/h2&gt;&lt;p&gt;Velmora %1. Logiciel libre : on peut l&apos;utiliser, l&apos;étudier, le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou ultérieure. Il est distribué sans aucune garantie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>fmrInicial</name>
    <message>
        <source>Tomar Fotografía</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Color de la estrella: %1</source>
        <translation>Couleur de l&apos;étoile : %1</translation>
    </message>
    <message>
        <source>Si usas &quot;Dibujar Campos&quot; o &quot;Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia</source>
        <translation>Si tu utilises «Tracer les champs» ou «Carte de gravité» avec plus de 100 étoiles, les calculs seront longs : ne le fais que si tu as un bon ordinateur ou beaucoup de patience</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución: %1</source>
        <translation>Erreur d&apos;exécution : %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la fotografía &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la photo «%1» : %2</translation>
    </message>
    <message>
        <source>Abrir una tabla de estrellas</source>
        <translation>Ouvrir un tableau d&apos;étoiles</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv *.txt)</source>
        <translation>Tableaux d&apos;étoiles (*.csv *.txt)</translation>
    </message>
    <message>
        <source>No se pudo abrir la tabla «%1»: %2</source>
        <translation>Impossible d&apos;ouvrir le tableau «%1» : %2</translation>
    </message>
    <message>
        <source>Guardar el campo como tabla</source>
        <translation>Enregistrer le champ comme tableau</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv)</source>
        <translation>Tableaux d&apos;étoiles (*.csv)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla «%1»: %2</source>
        <translation>Impossible d&apos;enregistrer le tableau «%1» : %2</translation>
    </message>
    <message>
        <source>Guardar el dibujo</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <source>Dibujos (*.png *.bmp)</source>
        <translation>Dessins (*.png *.bmp)</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo «%1»: %2</source>
        <translation>Impossible d&apos;enregistrer le dessin «%1» : %2</translation>
    </message>
    <message>
        <source>1 estrella</source>
        <translation>1 étoile</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)</source>
        <translation>%1 de la graine %2 (velmora --semilla %2 --estrellas %3 le recrée)</translation>
    </message>
    <message>
        <source>%1 de la tabla «%2»</source>
        <translation>%1 du tableau «%2»</translation>
    </message>
    <message>
        <source>Mapa Gravitatorio</source>
        <translation>Carte de gravité</translation>
    </message>
    <message>
        <source>Muestra la intensidad de las cuencas gravitorias</source>
        <translation>Montre l&apos;intensité des puits de gravité</translation>
    </message>
    <message>
        <source>Dibujar Campos</source>
        <translation>Tracer les champs</translation>
    </message>
    <message>
        <source>Dibuja los campos gravitatorios de los cuerpos</source>
        <translation>Trace les champs de gravitation des corps</translation>
    </message>
    <message>
        <source>Busc.-Masiva</source>
        <translation>La plus massive</translation>
    </message>
    <message>
        <source>Busca la Estrella más masiva</source>
        <translation>Cherche l&apos;étoile la plus massive</translation>
    </message>
    <message>
        <source>Posición X:</source>
        <translation>Position X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Color :</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>N° :</translation>
    </message>
    <message>
        <source>Nº Estrellas</source>
        <translation>Nb d&apos;étoiles</translation>
    </message>
    <message>
        <source>Seleccionar Estrella</source>
        <translation>Choisir une étoile</translation>
    </message>
    <message>
        <source>&quot;Masa de Sol &quot; ~=  1.99E+30</source>
        <translation>Masse solaire ≈ 1.99E+30 kg</translation>
    </message>
    <message>
        <source>Datos de la estrella</source>
        <translation>Données de l&apos;étoile</translation>
    </message>
    <message>
        <source>Progreso del cálculo</source>
        <translation>Progression du calcul</translation>
    </message>
    <message>
        <source>Porcentaje realizado</source>
        <translation>Pourcentage effectué</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espace</translation>
    </message>
</context>
</TS>
