#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own in the README's layer list.

The README lists the folders from the top down between the markers below; a file may
include its own folder's headers and those of folders on later lines, never a folder on
its own line or an earlier one. The programs' main.cpp files sit above every folder, and
tests and their fixtures (files whose name holds "_test") may include whatever they test.
"""
import os
import re
import sys

BEGIN = "<!-- layers, top first -->"
END = "<!-- end of layers -->"


def read_layers(readme):
    text = open(readme, encoding="utf-8").read()
    section = text[text.index(BEGIN) + len(BEGIN):text.index(END)]
    layers = {}
    for rank, line in enumerate(l for l in section.splitlines() if l.strip()):
        for folder in re.findall(r"`([^`]+)/`", line):
            layers[folder] = rank
    return layers


def violations(root, layers):
    found = []
    for top in sorted({f.split("/")[0] for f in layers}):
        for folder, _, names in os.walk(os.path.join(root, top)):
            own = os.path.relpath(folder, root)
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")) or "_test" in name:
                    continue
                if name == "main.cpp" or "testdata" in own.split(os.sep):
                    continue
                if own not in layers:
                    found.append(f"{own}/{name}: its folder is not in the README's layer list")
                    continue
                path = os.path.join(folder, name)
                for number, line in enumerate(open(path, encoding="utf-8"), 1):
                    match = re.match(r'#include "(.+)/[^/]+"', line)
                    if not match or match.group(1) == own:
                        continue
                    target = match.group(1)
                    if target in layers and layers[target] <= layers[own]:
                        found.append(f"{own}/{name}:{number}: includes {target}/, "
                                     "which is not below it")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = violations(root, read_layers(os.path.join(root, "README.md")))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
