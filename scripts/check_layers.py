#!/usr/bin/env python3
"""Fails when an #include points up a layer or across to a folder the layers forbid.

    check_layers.py [--known FILE:INCLUDE ...] [ROOT]

ROOT is the project's source folder (default: the folder above this script). Every C++ file under engine/, game/,
content/ and app/ is read; each #include of a project header must land in the file's own folder or in one the
table below lets it reach, and the headers of SDL, OpenGL, Bullet, ICU, SQLite, libpng, libcurl and OpenSSL are only for
the one engine folder that wraps them. Each fault is printed as "path:line: why" and the exit code is 1.

--known PLACE:INCLUDE names a fault that is expected for now: PLACE is a file or a folder, INCLUDE the name between
the quotes or brackets (app/DesktopRun.cpp:SDL.h, game/play:game/screens/MainController.h). Such faults are
reported as known and do not fail the check; an entry that matches no fault fails it, so the list cannot outlive
the faults it names.
"""
import argparse
import os
import re
import sys

# Folder -> the folders it may include directly. What those reach is reachable too (the arrows are transitive).
ENGINE_SERVICES = ["engine/media", "engine/ui", "engine/physics", "engine/tween", "engine/platform",
                   "engine/store", "engine/io"]
ARROWS = {
    "engine/text": [],
    "engine/core": ["engine/text"],
    "engine/media": ["engine/core"],
    "engine/ui": ["engine/core"],
    "engine/physics": ["engine/core", "engine/media"],  # mesh colliders are built from meshes
    "engine/tween": ["engine/core", "engine/ui", "engine/media"],  # tweens of images, labels and materials
    "engine/platform": ["engine/core"],
    "engine/store": ["engine/core"],
    "engine/io": ["engine/core"],
    # the local stand-ins of platform services: cards drawn with the UI, files in the data folder
    "engine/standin": ["engine/core", "engine/ui", "engine/platform", "engine/store"],
    "engine/desktop": ENGINE_SERVICES,
    "game/state": ENGINE_SERVICES,
    "game/uikit": ["game/state"],
    "game/play": ["game/uikit", "game/state"],
    "game/screens": ["game/play"],
    "game/net": ["game/screens"],
    "content": ["game/net"],
    "roomservice": ["game/net"],
    "app": ["content", "engine/desktop", "engine/standin"],
}

# Outside libraries that one folder wraps for everyone else: a pattern of the include's name -> that folder.
WRAPPED = [
    (re.compile(r"SDL2?/|SDL(_\w+)?\.h$"), "engine/desktop", "SDL"),
    (re.compile(r"epoxy/|GL/"), "engine/desktop", "OpenGL"),
    (re.compile(r"bt\w+\.h$|(BulletCollision|BulletDynamics|LinearMath)/"), "engine/physics", "Bullet"),
    (re.compile(r"unicode/"), "engine/text", "ICU"),
    (re.compile(r"sqlite3\.h$"), "engine/store", "SQLite"),
    (re.compile(r"^png\.h$"), "engine/store", "libpng"),
    (re.compile(r"curl/|openssl/"), "engine/io", "libcurl and OpenSSL"),
]

SCANNED = ("engine", "game", "content", "app", "roomservice")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reach(folder):
    """Every folder `folder` may include, itself included."""
    seen, todo = {folder}, list(ARROWS.get(folder, []))
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(ARROWS.get(f, []))
    return seen


def folder_of(path):
    """The table's folder a project-relative path belongs to, or None when it is in no layer folder."""
    parts = path.split("/")
    if parts[0] in ("content", "app", "roomservice"):
        return parts[0]
    if parts[0] in ("engine", "game") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return None


def project_target(root, including, kind, name):
    """The project-relative path an include names, or None for a header from outside the project."""
    if kind == '"':
        local = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if os.path.isfile(os.path.join(root, local)) and not local.startswith(".."):
            return local.replace(os.sep, "/")
    first = name.split("/")[0]
    return os.path.normpath(name).replace(os.sep, "/") if first in SCANNED else None


def faults_in(root, path):
    """(line, included name, why) for each wrong include of one file."""
    own = folder_of(path)
    if own not in ARROWS:
        return [(1, "", f"{os.path.dirname(path)} is no folder of the layer table; add it to ARROWS first")]
    allowed = reach(own)
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            target = project_target(root, path, kind, name)
            if target is not None:
                to = folder_of(target)
                if to is None or to not in allowed:
                    found.append((number, name, f"{own} may not include {target} ({to or 'no layer'})"))
                continue
            for pattern, owner, library in WRAPPED:
                if pattern.search(name) and own != owner:
                    found.append((number, name, f"{library} headers belong to {owner} alone: <{name}>"))
    return found


def sources(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--known", action="append", default=[], metavar="PLACE:INCLUDE")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)

    known = [entry.split(":", 1) for entry in args.known]
    if any(len(entry) != 2 for entry in known):
        parser.error("--known takes PLACE:INCLUDE")
    used = set()
    failed = 0
    for path in sources(root):
        for number, name, why in faults_in(root, path):
            match = next((i for i, (place, include) in enumerate(known)
                          if include == name and (path == place or path.startswith(place.rstrip("/") + "/"))), None)
            if match is not None:
                used.add(match)
                print(f"{path}:{number}: known for now: {why}")
            else:
                failed += 1
                print(f"{path}:{number}: {why}")
    for i, (place, include) in enumerate(known):
        if i not in used:
            failed += 1
            print(f"{place}:{include}: listed as known but no longer found; remove it from the list")
    if failed:
        print(f"{failed} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
