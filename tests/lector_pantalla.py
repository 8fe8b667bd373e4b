#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen-reader client: reads the running program's window through the
# accessibility bus (AT-SPI, as Orca does) and prints one line per object:
# role, name, description, labelled by. Usage:
#   lector_pantalla.py [seconds to wait] [top-level windows to wait for]
import sys
import time

import pyatspi


def recorrer(obj, profundidad=0):
    try:
        rol = obj.getRoleName()
        nombre = obj.name or ""
        descripcion = obj.description or ""
        etiquetas = []
        for rel in obj.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(rel.getNTargets()):
                    etiquetas.append(rel.getTarget(i).name)
        print("%s|%s|%s|%s" % (rol, nombre, descripcion, ",".join(etiquetas)))
        for i in range(obj.childCount):
            if profundidad < 12:
                recorrer(obj.getChildAtIndex(i), profundidad + 1)
    except Exception as e:  # an object gone while reading
        print("error|%s||" % e)


espera = float(sys.argv[1]) if len(sys.argv) > 1 else 10
ventanas = int(sys.argv[2]) if len(sys.argv) > 2 else 1
fin = time.time() + espera
while time.time() < fin:
    escritorio = pyatspi.Registry.getDesktop(0)
    apps = [escritorio.getChildAtIndex(i) for i in range(escritorio.childCount)]
    apps = [a for a in apps if a is not None and a.name == "velmora"]
    if apps and apps[0].childCount >= ventanas:
        recorrer(apps[0])
        sys.exit(0)
    time.sleep(0.3)
print("no velmora on the accessibility bus", file=sys.stderr)
sys.exit(1)
