"""Writes the packs that the game reads in place of folders of loose files.

usage: filepack.py PACK FILE...

Each entry is named as its file, or as NAME where the argument reads NAME=FILE. A folder gives every file in it.

A pack is: a label, 0x01, the index's length in hexadecimal, 0x01, the scrambled index, the entries back to back.
The index lists "name,size" (hexadecimal) separated by 0x01 and ends in a spare byte. An entry is plain or marked.
A marked one has its head and its tail scrambled, each as a stream of its own, and ends in ten more bytes: "MW", the
24-bit big-endian lengths of tail and head taking turns byte by byte, "MJ".
"""

import sys
from pathlib import Path

from scrambler import scramble

LABEL = b"Zelomar pack"
SCRAMBLED_END = 4096


def marked(content):
    """The stored form of an entry with both ends scrambled."""
    head = min(len(content), SCRAMBLED_END)
    tail = min(len(content) - head, SCRAMBLED_END)
    tail_start = len(content) - tail
    lengths = bytes(byte for pair in zip(tail.to_bytes(3, "big"), head.to_bytes(3, "big")) for byte in pair)
    body = scramble(content[:head]) + content[head:tail_start] + scramble(content[tail_start:])
    return body + b"MW" + lengths + b"MJ"


def pack(entries):
    """A pack of the contents in a dictionary by name."""
    for name in entries:
        if set(name) & set(",\x00\x01"):
            raise ValueError(f"{name!r} cannot be the name of an entry")
    stored = {name: marked(content) for name, content in entries.items()}
    index = "\x01".join(f"{name},{len(entry):x}" for name, entry in stored.items()).encode() + b"\0"
    return b"%s\x01%x\x01" % (LABEL, len(index)) + scramble(index) + b"".join(stored.values())


def main(target, *arguments):
    entries = {}
    for argument in arguments:
        name, _, file = argument.rpartition("=")
        if Path(file).is_dir():
            entries.update((each.name, each.read_bytes()) for each in sorted(Path(file).iterdir()) if each.is_file())
        else:
            entries[name or Path(file).name] = Path(file).read_bytes()
    Path(target).parent.mkdir(parents=True, exist_ok=True)
    Path(target).write_bytes(pack(entries))


if __name__ == "__main__":
    main(*sys.argv[1:])
