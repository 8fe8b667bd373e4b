#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue holds every text of the sources, translated: the catalogue
# tool is run over the sources into a copy of each catalogue, and the copy
# must have no text without its translation, none the sources no longer
# have, and every %N of the Spanish text in the translation.
# Usage: catalogos.py LUPDATE OPTIONS... -- SOURCES... -- CATALOGUES...
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

args = sys.argv[1:]
lupdate = args[0]
primero = args.index("--")
segundo = args.index("--", primero + 1)
opciones, fuentes, catalogos = args[1:primero], args[primero + 1:segundo], args[segundo + 1:]

fallos = []
with tempfile.TemporaryDirectory() as tmp:
    for catalogo in catalogos:
        copia = f"{tmp}/{catalogo.rsplit('/', 1)[-1]}"
        shutil.copy(catalogo, copia)
        r = subprocess.run([lupdate, *opciones, *fuentes, "-ts", copia], capture_output=True, text=True)
        if r.returncode != 0:
            fallos.append(f"{catalogo}: the catalogue tool failed: {r.stderr.strip()}")
            continue
        raiz = ET.parse(copia).getroot()
        for contexto in raiz.iter("context"):
            nombre = contexto.findtext("name")
            for m in contexto.iter("message"):
                fuente = m.findtext("source") or ""
                t = m.find("translation")
                tipo = t.get("type") if t is not None else "unfinished"
                texto = (t.text or "") if t is not None else ""
                donde = f"{catalogo}: [{nombre}] «{fuente[:60]}»"
                if tipo == "unfinished" or not texto:
                    fallos.append(f"{donde}: no translation")
                elif tipo in ("vanished", "obsolete"):
                    fallos.append(f"{donde}: no longer in the sources")
                elif sorted(re.findall(r"%[1-9]", fuente)) != sorted(re.findall(r"%[1-9]", texto)):
                    fallos.append(f"{donde}: the translation's %N differ")
for f in fallos:
    print(f)
print(f"{len(catalogos)} catalogues, {len(fallos)} faults")
sys.exit(1 if fallos else 0)
