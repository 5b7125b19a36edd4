#!/usr/bin/env python3
"""Checks the include graph of src/ and tests/ against the layer map.

Rules, each violation printed as file:line with the rule it breaks:
  upward include      a file of src/ includes a header of a layer above its own;
  include cycle       folders include each other, directly or through other folders;
  engine library      a Box2D, SDL, Cairo, SQLite, libcurl or OpenSSL header is included outside
                      platform/ (Cairo also in art/) and no exception names the file;
  unknown layer       a folder of src/ is not in the layer order;
  stale exception     an exception names a file that no longer includes that library.

Exceptions are declared with vyr_allow_engine_include() in the CMake file of the folder that
needs one; the build writes them to the file given with --exceptions (library|file|reason).
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ENGINE_LIBRARIES = {
    "box2d": re.compile(r"^box2d/"),
    "SDL": re.compile(r"^(SDL2?/|SDL[._])"),
    "cairo": re.compile(r"^cairo([-./]|$)"),
    "sqlite": re.compile(r"^sqlite3"),
    "curl": re.compile(r"^curl/"),
    "openssl": re.compile(r"^openssl/"),
}
# The layers (first folder under src/ or tests/) that may include each engine library directly.
ENGINE_HOMES = {"platform": set(ENGINE_LIBRARIES), "art": {"cairo"}}


class Include:
    def __init__(self, file, line, text, target):
        self.file = file  # path relative to the root
        self.line = line
        self.text = text  # as written between the quotes or brackets
        self.target = target  # the project file it names, relative to the root; None if outside

    def where(self):
        return f"{self.file}:{self.line}"


def source_files(root, tree):
    for folder, dirs, files in os.walk(os.path.join(root, tree)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root)


def resolve(root, file, text, bases):
    """The project file an include names, looked up beside the file, then in each base."""
    for base in [os.path.dirname(file)] + bases:
        candidate = os.path.normpath(os.path.join(base, text))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def read_includes(root, file, bases):
    out = []
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as stream:
        for number, line in enumerate(stream, 1):
            match = INCLUDE.match(line)
            if match:
                text = match.group(2)
                out.append(Include(file, number, text, resolve(root, file, text, bases)))
    return out


def top_folder(path):
    """The layer of a path: src/gameplay/x/Y.h -> gameplay."""
    parts = path.split(os.sep)
    return parts[1] if len(parts) > 2 else None


def engine_library(text):
    for library, pattern in ENGINE_LIBRARIES.items():
        if pattern.match(text):
            return library
    return None


def check_upward(includes, rank):
    problems = []
    for inc in includes:
        if not inc.file.startswith("src" + os.sep) or inc.target is None:
            continue
        if not inc.target.startswith("src" + os.sep):
            continue
        own, other = top_folder(inc.file), top_folder(inc.target)
        if own in rank and other in rank and rank[other] > rank[own]:
            problems.append(f"{inc.where()}: upward include: '{inc.text}' is in layer {other}, "
                            f"above this file's layer {own}")
    return problems


def check_unknown_layers(root, rank):
    problems = []
    src = os.path.join(root, "src")
    for name in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, name)) and name not in rank:
            problems.append(f"src/{name}: unknown layer: the folder is not in the layer order "
                            f"({' '.join(rank)})")
    return problems


def check_engine(includes, exceptions):
    problems = []
    used = set()
    for inc in includes:
        if inc.target is not None:
            continue
        library = engine_library(inc.text)
        if library is None:
            continue
        if library in ENGINE_HOMES.get(top_folder(inc.file), ()):
            continue
        if (library, inc.file) in exceptions:
            used.add((library, inc.file))
            continue
        homes = " and ".join(f"{layer}/" for layer, libs in ENGINE_HOMES.items() if library in libs)
        problems.append(f"{inc.where()}: engine library: '{inc.text}' ({library}) is for {homes} "
                        f"only; use the engine's types, or give this folder's CMakeLists.txt a "
                        f"vyr_allow_engine_include() that says why")
    for key in sorted(set(exceptions) - used):
        library, file = key
        problems.append(f"{file}:1: stale exception: declared to include {library} "
                        f"({exceptions[key]}), but it no longer does")
    return problems


def strongly_connected(graph):
    """Tarjan's components of more than one node, iteratively."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    out.append(sorted(component))
    return out


def shortest_cycle(graph, component):
    """A shortest closed walk through the component's first folder, as a list of folders."""
    members = set(component)
    start = component[0]
    previous = {start: None}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for child in sorted(graph[node]):
                if child not in members:
                    continue
                if child == start:
                    path = [node]
                    while previous[path[-1]] is not None:
                        path.append(previous[path[-1]])
                    return list(reversed(path)) + [start]
                if child not in previous:
                    previous[child] = node
                    following.append(child)
        frontier = following
    return component + [start]


def check_cycles(includes):
    graph = defaultdict(set)
    witness = {}
    for inc in includes:
        if inc.target is None:
            continue
        a, b = os.path.dirname(inc.file), os.path.dirname(inc.target)
        if a != b:
            graph[a].add(b)
            graph[b]
            witness.setdefault((a, b), inc)
    problems = []
    for component in strongly_connected(graph):
        cycle = shortest_cycle(graph, component)
        ring = " -> ".join(cycle)
        for a, b in zip(cycle, cycle[1:]):
            inc = witness[(a, b)]
            problems.append(f"{inc.where()}: include cycle: {ring} ('{inc.text}' leads from "
                            f"{a} to {b})")
    return problems


def read_exceptions(path):
    exceptions = {}
    if not path:
        return exceptions
    with open(path, encoding="utf-8") as stream:
        for line in stream:
            line = line.rstrip("\n")
            if line:
                library, file, reason = line.split("|", 2)
                exceptions[(library, os.path.normpath(file))] = reason
    return exceptions


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the repository (holds src/ and tests/)")
    parser.add_argument("--layers", required=True, nargs="+", help="the layers, bottom to top")
    parser.add_argument("--exceptions", help="file of declared exceptions (library|file|reason)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    rank = {layer: i for i, layer in enumerate(args.layers)}

    includes = []
    for tree, bases in (("src", ["src"]), ("tests", ["src", "tests"])):
        for file in source_files(root, tree):
            includes += read_includes(root, file, bases)

    problems = (check_unknown_layers(root, rank) + check_upward(includes, rank) +
                check_cycles(includes) + check_engine(includes, read_exceptions(args.exceptions)))
    for problem in problems:
        print(problem)
    files = len({inc.file for inc in includes})
    if problems:
        print(f"layer check: {len(problems)} problem(s) in {files} files", file=sys.stderr)
        return 1
    print(f"layer check: {len(includes)} includes of {files} files keep to the layer map")
    return 0


if __name__ == "__main__":
    sys.exit(main())
