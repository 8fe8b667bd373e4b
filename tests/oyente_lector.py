#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen-reader client that listens while it works the program by keys
# and the pointer (xdotool), as a blind student and Orca would: it prints
# every sentence the program says unasked (a notification that becomes
# showing), every object the focus reaches, the list's rows, the drawing's
# description after each action, and the pointer's tool tip. One line each:
#   anuncio|TEXT   foco|ROLE|NAME|DESCRIPTION   fila|NAME|DESCRIPTION
#   espacio|DESCRIPTION   globo|TEXT   paso|WHAT
# Usage: oyente_lector.py WINDOW_ID
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ventana = sys.argv[1]
anuncios = []
focos = []
fallo = []


def linea(*partes):
    print("|".join(p.replace("\n", "\\n") for p in partes), flush=True)


def al_evento(e):
    try:
        if e.type.startswith("object:property-change") or e.source.getApplication().name != "velmora":
            return
        if not e.detail1:
            return
        rol = e.source.getRole()
        if e.type.startswith("object:state-changed:showing") and rol == pyatspi.ROLE_NOTIFICATION:
            anuncios.append(e.source.name)
            linea("anuncio", e.source.name)
        elif e.type.startswith("object:state-changed:focused"):
            focos.append(e.source.getRoleName())
            linea("foco", e.source.getRoleName(), e.source.name or "", e.source.description or "")
    except Exception as x:  # an object gone while reading
        linea("error", str(x))


def aplicacion():
    escritorio = pyatspi.Registry.getDesktop(0)
    for i in range(escritorio.childCount):
        a = escritorio.getChildAtIndex(i)
        if a is not None and a.name == "velmora":
            return a
    return None


def buscar(obj, rol, nombre=None, profundidad=0):
    if obj is None or profundidad > 12:
        return None
    if obj.getRole() == rol and (nombre is None or obj.name == nombre):
        return obj
    for i in range(obj.childCount):
        hallado = buscar(obj.getChildAtIndex(i), rol, nombre, profundidad + 1)
        if hallado is not None:
            return hallado
    return None


def teclas(*k):
    subprocess.run(["xdotool", "key", "--delay", "80", *k], check=True)


def espacio():
    e = buscar(aplicacion(), pyatspi.ROLE_FILLER, "Espacio")
    linea("espacio", e.description if e else "")


def globo():
    # The tool tip is a window of its own while it shows.
    t = buscar(aplicacion(), pyatspi.ROLE_TOOL_TIP)
    return t.name if t is not None and t.getState().contains(pyatspi.STATE_SHOWING) else None


def guion():
    """The lesson, step by step; each yield waits until its test holds."""
    yield lambda: aplicacion() is not None and buscar(aplicacion(), pyatspi.ROLE_FILLER, "Espacio") is not None
    lista = buscar(aplicacion(), pyatspi.ROLE_LIST, "Seleccionar Estrella")
    for i in range(lista.childCount):
        fila = lista.getChildAtIndex(i)
        linea("fila", fila.name or "", fila.description or "")
    espacio()
    subprocess.run(["xdotool", "windowfocus", "--sync", ventana], check=True)

    def accion(que, *k, cuantos=1):
        n = len(anuncios)
        linea("paso", que)
        teclas(*k)
        return lambda: len(anuncios) >= n + cuantos

    # From the drawing: "Busc.-Masiva", then the list and the data panel.
    yield accion("masiva", "Tab", "space")
    yield accion("lista", "Tab", "Down")
    linea("paso", "panel")
    n = len(focos)
    teclas("Tab")
    yield lambda: "panel" in focos[n:]
    yield accion("campos", "Tab", "Tab", "space")
    espacio()
    yield accion("foto", "Tab", "space")
    yield accion("mapa", "Tab", "space")
    espacio()
    yield accion("zoom", "Tab", "Tab", "Return")
    espacio()
    yield accion("atras", "Escape")
    yield accion("cursor", "l")
    yield accion("cursor derecha", "shift+Right")
    yield accion("cursor abajo diez", "ctrl+shift+Down")
    yield accion("cursor fuera", "l")
    # The pointer on the pixel the cursor read: the surface lies 8 pixels
    # from the window's left edge; the cursor ended on pixel (211, 201).
    linea("paso", "puntero")
    subprocess.run(["xdotool", "mousemove", "--window", ventana, str(8 + 211), str(201)], check=True)
    yield lambda: globo() is not None
    linea("globo", globo())
    yield accion("campo nuevo", "Tab", "Tab", "Tab", "Tab", "Down")
    espacio()


pasos = guion()
espera = [None]
limite = [time.time() + 60]


def tic():
    try:
        while espera[0] is None or espera[0]():
            espera[0] = next(pasos)
            limite[0] = time.time() + 20
    except StopIteration:
        pyatspi.Registry.stop()
        return False
    except Exception as x:
        fallo.append(str(x))
        pyatspi.Registry.stop()
        return False
    if time.time() > limite[0]:
        fallo.append("timed out waiting")
        pyatspi.Registry.stop()
        return False
    return True


# Like Orca, it follows changes of names too (the program sends them only
# to a client that listens, and without them a client's cached name is old).
for tipo in ("object:state-changed:showing", "object:state-changed:focused",
             "object:property-change:accessible-name", "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(al_evento, tipo)
GLib.timeout_add(50, tic)
pyatspi.Registry.start()
if fallo:
    print("failed: " + fallo[0], file=sys.stderr)
    sys.exit(1)
