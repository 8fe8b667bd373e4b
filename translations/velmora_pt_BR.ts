<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>Campo</name>
    <message>
        <source>Estrella %1:</source>
        <translation>Estrela %1:</translation>
    </message>
</context>
<context>
    <name>Colores</name>
    <message>
        <source>negro</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>azul marino</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>verde oscuro</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>grená</translation>
    </message>
    <message>
        <source>púrpura</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>verde-oliva</translation>
    </message>
    <message>
        <source>gris claro</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>verde lima</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>fucsia</source>
        <translation>fúcsia</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>branco</translation>
    </message>
</context>
<context>
    <name>Descripcion</name>
    <message>
        <source>el mapa gravitatorio y los campos</source>
        <translation>o mapa gravitacional e os campos</translation>
    </message>
    <message>
        <source>el mapa gravitatorio</source>
        <translation>o mapa gravitacional</translation>
    </message>
    <message>
        <source>los campos sobre las estrellas</source>
        <translation>os campos sobre as estrelas</translation>
    </message>
    <message>
        <source>estrellas y ejes</source>
        <translation>estrelas e eixos</translation>
    </message>
    <message>
        <source>semilla %1</source>
        <translation>semente %1</translation>
    </message>
    <message>
        <source>tabla %1</source>
        <translation>tabela %1</translation>
    </message>
    <message>
        <source>%1 estrellas; vista: %2; muestra %3; %4</source>
        <translation>%1 estrelas; vista: %2; mostra %3; %4</translation>
    </message>
</context>
<context>
    <name>Errores</name>
    <message>
        <source>Desbordamiento</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>División por cero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Subíndice fuera del intervalo</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Llamada a procedimiento o argumento no válido</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>No se pudo iniciar un hilo de cálculo</source>
        <translation>Não foi possível iniciar uma linha de execução do cálculo</translation>
    </message>
    <message>
        <source>Error desconocido</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <source>Intensidad: %1</source>
        <translation>Intensidade: %1</translation>
    </message>
    <message>
        <source>Tira más: Estrella %1</source>
        <translation>Atrai mais: Estrela %1</translation>
    </message>
</context>
<context>
    <name>Motivos</name>
    <message>
        <source>el fichero no existe</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>no hay permiso para leer el fichero</source>
        <translation>não há permissão para ler o arquivo</translation>
    </message>
    <message>
        <source>es una tubería con nombre, no un fichero normal</source>
        <translation>é um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero normal</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>es un socket, no un fichero normal</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>es una tubería con nombre y nadie lee de ella</source>
        <translation>é um pipe nomeado e ninguém está lendo dele</translation>
    </message>
    <message>
        <source>el fichero es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta o en el archivo</source>
        <translation>não há permissão para escrever na pasta ou no arquivo</translation>
    </message>
    <message>
        <source>la carpeta está en un medio de solo lectura</source>
        <translation>a pasta está em uma mídia somente leitura</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>há uma pasta com esse nome</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>la carpeta no existe o ha sido borrada</source>
        <translation>a pasta não existe ou foi apagada</translation>
    </message>
    <message>
        <source>una parte del camino no es una carpeta</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>hay demasiados niveles de enlaces simbólicos</source>
        <translation>há níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>el nombre del fichero es demasiado largo</source>
        <translation>o nome do arquivo é longo demais</translation>
    </message>
    <message>
        <source>el fichero pasa del tamaño que admite el sistema</source>
        <translation>o arquivo passa do tamanho que o sistema admite</translation>
    </message>
    <message>
        <source>error de entrada o salida en el dispositivo</source>
        <translation>erro de entrada ou saída no dispositivo</translation>
    </message>
    <message>
        <source>el dispositivo no existe o no está disponible</source>
        <translation>o dispositivo não existe ou não está disponível</translation>
    </message>
    <message>
        <source>nadie lee ya de la tubería</source>
        <translation>ninguém está mais lendo do pipe</translation>
    </message>
    <message>
        <source>el fichero está ocupado</source>
        <translation>o arquivo está ocupado</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>há arquivos abertos demais</translation>
    </message>
    <message>
        <source>memoria insuficiente</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>el sistema no admite esa operación en ese fichero</source>
        <translation>o sistema não permite essa operação nesse arquivo</translation>
    </message>
    <message>
        <source>el fichero no admite más datos por ahora</source>
        <translation>o arquivo não aceita mais dados por enquanto</translation>
    </message>
    <message>
        <source>la salida no está abierta</source>
        <translation>a saída não está aberta</translation>
    </message>
    <message>
        <source>el fichero está en otro sistema de ficheros</source>
        <translation>o arquivo está em outro sistema de arquivos</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>erro do sistema número %1</translation>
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
        <translation>sem valor</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>%1 × 10 elevado a %2</source>
        <translation>%1 × 10 elevado a %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source>%1; velmora --help muestra las opciones</source>
        <translation>%1; velmora --help mostra as opções</translation>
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
        <translation>Modo de uso: velmora [opções]
Visualizador da gravidade newtoniana em um campo de estrelas aleatórias.
Sem opções, abre a janela com um campo novo de 10 estrelas.

Opções:
  -h, --help                 mostra esta ajuda e sai
  -v, --version              mostra a versão e sai
  --estrellas N              o campo tem N estrelas: 2, 3, 5, 7, 10, 25, 50, 100, 250 ou 500
  --semilla S                faz o campo com a semente S (0 a 4294967295) em vez do relógio
  --tabla ARQUIVO            lê as estrelas de uma tabela em vez de sorteá-las
  --ejemplo NOME             abre um dos campos que vêm com o programa
  --ejemplos                 lista os campos de exemplo e sai
  --idioma CÓDIGO            fala nesse idioma: es, en, pt_BR, fr ou ca (sem a opção, no idioma da
                             área de trabalho, e em espanhol se não for nenhum deles)
  --exportar-tabla ARQUIVO   escreve as estrelas do campo em uma tabela
  --imagen ARQUIVO           escreve o campo tal como a janela o desenha ao abrir
  --mapa ARQUIVO             escreve o desenho de &quot;Mapa gravitacional&quot; sobre o campo
  --campos ARQUIVO           escreve o desenho de &quot;Desenhar campos&quot; sobre o campo
  --valores-mapa ARQUIVO     escreve a intensidade e o tom de cinza de cada ponto do mapa
  --valores-campos ARQUIVO   escreve a estrela que mais atrai em cada ponto dos campos

Com --exportar-tabla, --imagen, --mapa, --campos ou --valores-* nenhuma janela se abre: os
arquivos pedidos são escritos e o programa termina. Os desenhos medem 417 x 337 pixels, em BMP
ou PNG conforme a extensão (.bmp, .png). Os valores vão em CSV (x,y,tiron,gris ou x,y,estrella,
ponto a ponto, coluna por coluna) ou em NPY do NumPy conforme a extensão (.csv, .npy).
Uma tabela é um texto com o cabeçalho posicionX,posicionY,masa,color (e, se quiser, uma quinta
coluna velocidad) e uma estrela por linha, separada por vírgulas, pontos e vírgulas ou
tabulações, como as planilhas a salvam (com ponto e vírgula ou tabulação, a vírgula é a
vírgula decimal); são lidas no máximo 500 estrelas e %1. O nome - é a entrada padrão para
--tabla e a saída padrão para --exportar-tabla e --valores-*. Cada saída precisa de um nome
próprio, diferente do da tabela que é lida.

Status de saída: 0 se tudo correu bem, 1 se um arquivo não pôde ser lido ou escrito,
2 se as opções não forem válidas.
</translation>
    </message>
    <message>
        <source>argumento no esperado %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>a opção %1 não leva valor</translation>
    </message>
    <message>
        <source>a la opción %1 le falta su valor</source>
        <translation>falta o valor da opção %1</translation>
    </message>
    <message>
        <source>la opción --%1 se ha dado dos veces</source>
        <translation>a opção --%1 foi dada duas vezes</translation>
    </message>
    <message>
        <source>--estrellas %1 no es una de las cantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 o 500</source>
        <translation>--estrellas %1 não é uma das quantidades 2, 3, 5, 7, 10, 25, 50, 100, 250 ou 500</translation>
    </message>
    <message>
        <source>--semilla %1 debe ser un número entero de 0 a 4294967295</source>
        <translation>--semilla %1 deve ser um número inteiro de 0 a 4294967295</translation>
    </message>
    <message>
        <source>no hay ningún ejemplo llamado %1; velmora --ejemplos los lista</source>
        <translation>não há nenhum exemplo chamado %1; velmora --ejemplos lista todos</translation>
    </message>
    <message>
        <source>--idioma %1 no es uno de los idiomas es, en, pt_BR, fr o ca</source>
        <translation>--idioma %1 não é um dos idiomas es, en, pt_BR, fr ou ca</translation>
    </message>
    <message>
        <source>--%1 necesita el nombre de un fichero</source>
        <translation>--%1 precisa do nome de um arquivo</translation>
    </message>
    <message>
        <source>--tabla no se puede usar junto con --estrellas ni con --semilla: las estrellas salen de la tabla</source>
        <translation>--tabla não pode ser usada junto com --estrellas nem com --semilla: as estrelas vêm da tabela</translation>
    </message>
    <message>
        <source>--ejemplo no se puede usar junto con --tabla, --estrellas ni --semilla: las estrellas salen del ejemplo</source>
        <translation>--ejemplo não pode ser usada junto com --tabla, --estrellas nem --semilla: as estrelas vêm do exemplo</translation>
    </message>
    <message>
        <source>%1: los valores se escriben en CSV o NPY; el nombre debe acabar en .csv o .npy (o ser - para el CSV en la salida estándar)</source>
        <translation>%1: os valores são escritos em CSV ou NPY; o nome deve terminar em .csv ou .npy (ou ser - para o CSV na saída padrão)</translation>
    </message>
    <message>
        <source>un dibujo no se escribe en la salida estándar («-»): su formato sale de la extensión del nombre, .bmp o .png</source>
        <translation>um desenho não é escrito na saída padrão («-»): o formato vem da extensão do nome, .bmp ou .png</translation>
    </message>
    <message>
        <source>%1: el dibujo se escribe en BMP o PNG; el nombre debe acabar en .bmp o .png</source>
        <translation>%1: o desenho é escrito em BMP ou PNG; o nome deve terminar em .bmp ou .png</translation>
    </message>
    <message>
        <source>%1 %2 es la tabla que se lee (--tabla): escribirla la borraría; elija otro nombre</source>
        <translation>%1 %2 é a tabela que está sendo lida (--tabla): escrevê-la a apagaria; escolha outro nome</translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 van al mismo fichero; cada salida necesita el suyo</source>
        <translation>%1 %2 e %3 %4 vão para o mesmo arquivo; cada saída precisa do seu</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>el ejemplo %1 no se pudo leer</source>
        <translation>não foi possível ler o exemplo %1</translation>
    </message>
    <message>
        <source>no se pudo leer la tabla %1: %2</source>
        <translation>não foi possível ler a tabela %1: %2</translation>
    </message>
    <message>
        <source> (una tabla tiene como mucho %1)</source>
        <translation> (uma tabela tem no máximo %1)</translation>
    </message>
    <message>
        <source>entrada estándar</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>error en tiempo de ejecución: %1</source>
        <translation>erro em tempo de execução: %1</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Campo: %1 estrellas, semilla %2</source>
        <translation>Campo: %1 estrelas, semente %2</translation>
    </message>
    <message>
        <source>Campo: %1 estrellas de la tabla «%2»</source>
        <translation>Campo: %1 estrelas da tabela «%2»</translation>
    </message>
    <message>
        <source>enlace a este campo</source>
        <translation>link para este campo</translation>
    </message>
    <message>
        <source>Abrir una tabla…</source>
        <translation>Abrir uma tabela…</translation>
    </message>
    <message>
        <source>Tabla de estrellas</source>
        <translation>Tabela de estrelas</translation>
    </message>
    <message>
        <source>Guardar la tabla</source>
        <translation>Salvar a tabela</translation>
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
        <translation>%1 massa solar</translation>
    </message>
    <message>
        <source>%1 soles</source>
        <translation>%1 massas solares</translation>
    </message>
    <message>
        <source>x %1, y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Estrella %1: %2, masa %3 kg (%4), color %5</source>
        <translation>Estrela %1: %2, massa %3 kg (%4), cor %5</translation>
    </message>
    <message>
        <source>Posición X: %1; Y: %2; Masa: %3 kg (%4); Color: %5; Velocidad: %6; Nº: %7</source>
        <translation>Posição X: %1; Y: %2; Massa: %3 kg (%4); Cor: %5; Velocidade: %6; Número: %7</translation>
    </message>
    <message>
        <source>Ninguna estrella mostrada todavía</source>
        <translation>Nenhuma estrela mostrada ainda</translation>
    </message>
    <message>
        <source>Estrella %1 marcada en el espacio</source>
        <translation>Estrela %1 marcada no espaço</translation>
    </message>
    <message>
        <source>La más masiva: %1</source>
        <translation>A mais massiva: %1</translation>
    </message>
    <message>
        <source>%1 estrella</source>
        <translation>%1 estrela</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 estrelas</translation>
    </message>
    <message>
        <source>Campo nuevo: %1, semilla %2</source>
        <translation>Campo novo: %1, semente %2</translation>
    </message>
    <message>
        <source>Campo de la tabla %1: %2</source>
        <translation>Campo da tabela %1: %2</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado: sin estrellas no hay atracción</source>
        <translation>Mapa gravitacional desenhado: sem estrelas não há atração</translation>
    </message>
    <message>
        <source>Mapa gravitatorio dibujado. Atracción más fuerte en %1 (intensidad %2), cerca de la estrella %3; más débil en %4 (intensidad %5), cerca de la estrella %6</source>
        <translation>Mapa gravitacional desenhado. Atração mais forte em %1 (intensidade %2), perto da estrela %3; mais fraca em %4 (intensidade %5), perto da estrela %6</translation>
    </message>
    <message>
        <source>Campos dibujados: sin estrellas no hay regiones</source>
        <translation>Campos desenhados: sem estrelas não há regiões</translation>
    </message>
    <message>
        <source>%1 región</source>
        <translation>%1 região</translation>
    </message>
    <message>
        <source>%1 regiones</source>
        <translation>%1 regiões</translation>
    </message>
    <message>
        <source>Campos dibujados: %1; la mayor, de la estrella %2, cubre el %3 % del espacio</source>
        <translation>Campos desenhados: %1; a maior, da estrela %2, cobre %3% do espaço</translation>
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
        <translation>Vista deslocada: %1</translation>
    </message>
    <message>
        <source>Fotografía guardada en %1</source>
        <translation>Foto salva em %1</translation>
    </message>
    <message>
        <source>Tabla guardada en %1</source>
        <translation>Tabela salva em %1</translation>
    </message>
    <message>
        <source>Dibujo guardado en %1</source>
        <translation>Desenho salvo em %1</translation>
    </message>
    <message>
        <source>Tabla descargada como %1</source>
        <translation>Tabela baixada como %1</translation>
    </message>
    <message>
        <source>Fotografía descargada como %1</source>
        <translation>Foto baixada como %1</translation>
    </message>
    <message>
        <source>Dibujo copiado</source>
        <translation>Desenho copiado</translation>
    </message>
    <message>
        <source>Cursor de teclado en el espacio: Mayúsculas y flechas lo mueven, con Control de diez en diez</source>
        <translation>Cursor de teclado no espaço: Shift e as setas o movem, com Control de dez em dez</translation>
    </message>
    <message>
        <source>Cursor de teclado retirado</source>
        <translation>Cursor de teclado removido</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Posicion X:</source>
        <translation>Posição X:</translation>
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
        <translation>Cor :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Velocidade :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>Nº:</translation>
    </message>
</context>
<context>
    <name>Principal</name>
    <message>
        <source>Velmora 2 necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está definido).</source>
        <translation>O Velmora 2 precisa de uma tela gráfica e não encontrou nenhuma (DISPLAY não está definido).</translation>
    </message>
    <message>
        <source>Velmora 2 no pudo abrir la pantalla gráfica (%1).</source>
        <translation>O Velmora 2 não conseguiu abrir a tela gráfica (%1).</translation>
    </message>
    <message>
        <source>el procesador no puede usar «%1»; se usa el mejor que tiene</source>
        <translation>o processador não pode usar «%1»; será usado o melhor que ele tiver</translation>
    </message>
    <message>
        <source>no se pudo preparar el dibujo sin pantalla</source>
        <translation>não foi possível preparar o desenho sem tela</translation>
    </message>
</context>
<context>
    <name>Progreso</name>
    <message>
        <source>Realizado: %1%</source>
        <translation>Concluído: %1%</translation>
    </message>
</context>
<context>
    <name>Tablas</name>
    <message>
        <source>un número entero de -3128 a 3128</source>
        <translation>um número inteiro de -3128 a 3128</translation>
    </message>
    <message>
        <source>un número entero de -2528 a 2528</source>
        <translation>um número inteiro de -2528 a 2528</translation>
    </message>
    <message>
        <source>un número entero desde 4.975E+29 y menor que 1.99E+32</source>
        <translation>um número inteiro a partir de 4.975E+29 e menor que 1.99E+32</translation>
    </message>
    <message>
        <source>un número entero de 0 a 15</source>
        <translation>um número inteiro de 0 a 15</translation>
    </message>
    <message>
        <source>un número entero de 0 a 49999</source>
        <translation>um número inteiro de 0 a 49999</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>columna %1: %2</source>
        <translation>coluna %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas en esta línea no se cierran</source>
        <translation>aspas abertas nesta linha não foram fechadas</translation>
    </message>
    <message>
        <source>falta la cabecera &quot;posicionX,posicionY,masa,color&quot;</source>
        <translation>falta o cabeçalho &quot;posicionX,posicionY,masa,color&quot;</translation>
    </message>
    <message>
        <source>la cabecera no se entiende: la columna %1 es %2 y debería ser «%3» (el separador encontrado es %4; se espera posicionX, posicionY, masa, color y, si se quiere, velocidad)</source>
        <translation>o cabeçalho não foi entendido: a coluna %1 é %2 e deveria ser «%3» (o separador encontrado é %4; espera-se posicionX, posicionY, masa, color e, se quiser, velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columna y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>o cabeçalho tem %1 coluna e deveria ter 4 (posicionX, posicionY, masa, color) ou 5 (e velocidad)</translation>
    </message>
    <message>
        <source>la cabecera tiene %1 columnas separadas por %2 y debería tener 4 (posicionX, posicionY, masa, color) o 5 (y velocidad)</source>
        <translation>o cabeçalho tem %1 colunas separadas por %2 e deveria ter 4 (posicionX, posicionY, masa, color) ou 5 (e velocidad)</translation>
    </message>
    <message>
        <source>se esperaban %1 valores separados por %2 y hay %3</source>
        <translation>eram esperados %1 valores separados por %2, mas há %3</translation>
    </message>
    <message>
        <source>%1 no es un número; se esperaba %2</source>
        <translation>%1 não é um número; era esperado %2</translation>
    </message>
    <message>
        <source> (con comas entre valores, los decimales van con punto)</source>
        <translation> (com vírgulas entre os valores, os decimais levam ponto)</translation>
    </message>
    <message>
        <source>se esperaba %1 y hay %2</source>
        <translation>era esperado %1, mas há %2</translation>
    </message>
    <message>
        <source>una tabla tiene como mucho %1 estrellas</source>
        <translation>uma tabela tem no máximo %1 estrelas</translation>
    </message>
    <message>
        <source>la tabla no tiene ninguna estrella</source>
        <translation>a tabela não tem nenhuma estrela</translation>
    </message>
    <message>
        <source>el tabulador</source>
        <translation>a tabulação</translation>
    </message>
</context>
<context>
    <name>VentanaAyuda</name>
    <message>
        <source>Ayuda de Velmora 2</source>
        <translation>Ajuda do Velmora 2</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Campo actual:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Campo atual:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSIÓN Y LICENCIA&lt;/h2&gt;&lt;p&gt;Velmora %1. Programa libre: se puede usar, estudiar, compartir y modificar según la Licencia Pública General de GNU, versión 3 o posterior. Se distribuye sin ninguna garantía.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;&lt;a name=&quot;version&quot;&gt;&lt;/a&gt;VERSÃO E LICENÇA&lt;/h2&gt;&lt;p&gt;Velmora %1. Software livre: pode ser usado, estudado, compartilhado e modificado nos termos da Licença Pública Geral GNU, versão 3 ou posterior. É distribuído sem nenhuma garantia.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>fmrInicial</name>
    <message>
        <source>Tomar Fotografía</source>
        <translation>Tirar foto</translation>
    </message>
    <message>
        <source>Color de la estrella: %1</source>
        <translation>Cor da estrela: %1</translation>
    </message>
    <message>
        <source>Si usas &quot;Dibujar Campos&quot; o &quot;Mapa Gravitatorio con mas de 100 Estrellas tardará en ejecutar los cálculos, hazlo solo si tienes una buena máquina o mucha paciencia</source>
        <translation>Se você usar &quot;Desenhar campos&quot; ou &quot;Mapa gravitacional&quot; com mais de 100 estrelas, os cálculos vão demorar; faça isso só se tiver um bom computador ou muita paciência</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución: %1</source>
        <translation>Erro em tempo de execução: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la fotografía &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar a foto &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Abrir una tabla de estrellas</source>
        <translation>Abrir uma tabela de estrelas</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv *.txt)</source>
        <translation>Tabelas de estrelas (*.csv *.txt)</translation>
    </message>
    <message>
        <source>No se pudo abrir la tabla «%1»: %2</source>
        <translation>Não foi possível abrir a tabela «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el campo como tabla</source>
        <translation>Salvar o campo como tabela</translation>
    </message>
    <message>
        <source>Tablas de estrellas (*.csv)</source>
        <translation>Tabelas de estrelas (*.csv)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla «%1»: %2</source>
        <translation>Não foi possível salvar a tabela «%1»: %2</translation>
    </message>
    <message>
        <source>Guardar el dibujo</source>
        <translation>Salvar o desenho</translation>
    </message>
    <message>
        <source>Dibujos (*.png *.bmp)</source>
        <translation>Desenhos (*.png *.bmp)</translation>
    </message>
    <message>
        <source>No se pudo guardar el dibujo «%1»: %2</source>
        <translation>Não foi possível salvar o desenho «%1»: %2</translation>
    </message>
    <message>
        <source>1 estrella</source>
        <translation>1 estrela</translation>
    </message>
    <message>
        <source>%1 estrellas</source>
        <translation>%1 estrelas</translation>
    </message>
    <message>
        <source>%1 de la semilla %2 (velmora --semilla %2 --estrellas %3 lo vuelve a hacer)</source>
        <translation>%1 da semente %2 (velmora --semilla %2 --estrellas %3 o refaz)</translation>
    </message>
    <message>
        <source>%1 de la tabla «%2»</source>
        <translation>%1 da tabela «%2»</translation>
    </message>
    <message>
        <source>Mapa Gravitatorio</source>
        <translation>Mapa gravitacional</translation>
    </message>
    <message>
        <source>Muestra la intensidad de las cuencas gravitorias</source>
        <translation>Mostra a intensidade dos poços gravitacionais</translation>
    </message>
    <message>
        <source>Dibujar Campos</source>
        <translation>Desenhar campos</translation>
    </message>
    <message>
        <source>Dibuja los campos gravitatorios de los cuerpos</source>
        <translation>Desenha os campos gravitacionais dos corpos</translation>
    </message>
    <message>
        <source>Busc.-Masiva</source>
        <translation>A mais massiva</translation>
    </message>
    <message>
        <source>Busca la Estrella más masiva</source>
        <translation>Procura a estrela mais massiva</translation>
    </message>
    <message>
        <source>Posición X:</source>
        <translation>Posição X:</translation>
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
        <translation>Cor :</translation>
    </message>
    <message>
        <source>Velocidad :</source>
        <translation>Velocidade :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>Nº:</translation>
    </message>
    <message>
        <source>Nº Estrellas</source>
        <translation>Nº estrelas</translation>
    </message>
    <message>
        <source>Seleccionar Estrella</source>
        <translation>Selecionar estrela</translation>
    </message>
    <message>
        <source>&quot;Masa de Sol &quot; ~=  1.99E+30</source>
        <translation>Massa solar ≈ 1.99E+30 kg</translation>
    </message>
    <message>
        <source>Datos de la estrella</source>
        <translation>Dados da estrela</translation>
    </message>
    <message>
        <source>Progreso del cálculo</source>
        <translation>Progresso do cálculo</translation>
    </message>
    <message>
        <source>Porcentaje realizado</source>
        <translation>Porcentagem concluída</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espaço</translation>
    </message>
</context>
</TS>
