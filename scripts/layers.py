#!/usr/bin/env python3
"""Checks that every #include in src/ runs down the layers, never back up.

The layers, lowest first (a folder may include its own layer's folder and those below it):
  1. ports                 the interfaces the engine needs from the platform
  2. core                  the game's state, the display model, board tables, queries
  3. cards movement events scoring persistence net
                           the rules, each subsystem over the one game context
  4. play                  the orchestration: input, the turn cycle, menus, the registries
  5. ui                    Qt: the windows and the Qt implementations of the ports
  6. app                   the programs' main()

A lower layer may declare a step that a higher one defines: core/turn_cycle.h names afterAction,
which every subsystem calls, and play/turn_cycle.cpp defines it, since it reaches into all of them.
This check is about includes only.

The rule subsystems call each other's rules. Those cross-includes are listed below, header by
header; a new one fails until it is added here on purpose. The engine (layers 1-4) includes no Qt.

Usage: scripts/layers.py [source folder]   (src/ of this repository by default)
"""
import pathlib
import re
import sys

LAYERS = [
    ["ports"],
    ["core"],
    ["cards", "movement", "events", "scoring", "persistence", "net"],
    ["play"],
    ["ui"],
    ["app"],
]
ENGINE_TOP = 3  # the last engine layer (play): standard C++ only up to here

# The cross-includes among the rule subsystems: folder -> headers of its siblings it may include.
ALLOWED = {
    "cards": ["movement/consequences.h", "movement/die.h", "net/outbox.h", "net/receive.h",
              "net/snapshot.h", "scoring/allowances.h", "scoring/chances.h", "scoring/journey.h",
              "scoring/levels.h", "scoring/modes.h", "scoring/points.h"],
    "events": ["cards/hands.h", "movement/die.h", "net/outbox.h", "net/receive.h", "net/snapshot.h",
               "persistence/saved_game.h", "persistence/turn_display.h", "scoring/chances.h",
               "scoring/points.h"],
    "movement": ["cards/card_display.h", "cards/card_step.h", "cards/hands.h", "cards/piles.h",
                 "events/guru.h", "events/interventions.h", "net/outbox.h", "net/receive.h",
                 "net/snapshot.h", "scoring/allowances.h", "scoring/chances.h", "scoring/journey.h",
                 "scoring/levels.h"],
    "net": ["cards/card_display.h", "cards/card_input.h", "cards/card_invariants.h",
            "cards/card_step.h", "cards/hands.h", "events/battle.h", "movement/bounce.h",
            "movement/die.h", "movement/moving.h", "movement/walk.h", "persistence/saved_game.h",
            "scoring/allowances.h", "scoring/levels.h", "scoring/points.h"],
    "persistence": ["cards/card_display.h", "cards/card_texts.h", "cards/hands.h", "movement/walk.h",
                    "net/snapshot.h", "scoring/allowances.h", "scoring/modes.h", "scoring/points.h"],
    "scoring": ["cards/hands.h", "events/battle.h", "events/interventions.h", "events/shows.h",
                "movement/consequences.h", "net/snapshot.h"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    rank = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
    faults = []
    used = set()
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root)
        folder = rel.parts[0]
        if folder not in rank:
            faults.append(f"src/{rel}: folder '{folder}' is in no layer; add it to LAYERS in {__file__}")
            continue
        for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            where = f"src/{rel}:{n}: {line.strip()}"
            if kind == "<":
                if rank[folder] <= ENGINE_TOP and re.match(r"Q[A-Za-z]", header):
                    faults.append(f"{where}\n    the engine ({folder}/) includes no Qt header")
                continue
            target = header.split("/")[0] if "/" in header else folder
            if target not in rank or target == folder:
                continue
            if rank[target] > rank[folder]:
                faults.append(f"{where}\n    runs back up: {folder}/ (layer {rank[folder] + 1}) may not include "
                              f"{target}/ (layer {rank[target] + 1})")
            elif rank[target] == rank[folder]:
                if header in ALLOWED.get(folder, []):
                    used.add((folder, header))
                else:
                    faults.append(f"{where}\n    {folder}/ -> {header} is not an allowed cross-include "
                                  f"between rule subsystems; list it in ALLOWED if it is meant")
    for folder, headers in ALLOWED.items():
        for header in headers:
            if (folder, header) not in used:
                faults.append(f"{folder}/ -> {header} is listed in ALLOWED but no longer included; "
                              f"take it off the list")
    if faults:
        print("Layer check failed:", file=sys.stderr)
        for f in faults:
            print("  " + f, file=sys.stderr)
        sys.exit(1)
    print("Layers hold: " + " < ".join("{" + ", ".join(l) + "}" if len(l) > 1 else l[0] for l in LAYERS))


if __name__ == "__main__":
    main()
