#!/usr/bin/env python3
"""Proves that the folders of platform/ include one another without a cycle.

Every `#include "platform/<folder>/..."` in a file of platform/<other>/ is an edge from
<other> to <folder>. The script prints the folders in an order where each depends only on
those before it, or, when there is a cycle, one cycle with an include that makes each edge,
and exits 1.
Usage: scripts/check-include-graph.py [repository root]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"platform/([^/"]+)/[^"]+"', re.MULTILINE)


def edges(platform):
    found = {}
    for path in sorted(platform.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        source = path.relative_to(platform).parts[0]
        found.setdefault(source, {})
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if target != source:
                found[source].setdefault(target, str(path.relative_to(platform.parent)))
    return found


def find_cycle(graph):
    state = {}  # folder -> "open" while on the walk, "done" after
    stack = []

    def walk(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(graph.get(node, {})):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state and (cycle := walk(target)):
                return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state and (cycle := walk(node)):
            return cycle
    return None


def layers(graph):
    order, placed = [], set()
    while len(placed) < len(graph):
        ready = sorted(n for n in graph if n not in placed and all(t in placed for t in graph[n] if t in graph))
        order.append(ready)
        placed.update(ready)
    return order


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    graph = edges(root / "platform")
    cycle = find_cycle(graph)
    if cycle:
        print("platform/ has an include cycle between folders: " + " -> ".join(cycle))
        for source, target in zip(cycle, cycle[1:]):
            print(f"  {source} -> {target}: {graph[source][target]}")
        return 1
    print("platform/ folders, each including only folders of the lines above it:")
    for layer in layers(graph):
        print("  " + " ".join(layer))
    return 0


if __name__ == "__main__":
    sys.exit(main())
