#!/usr/bin/env python3
"""Writes the small project fixtures of the reader tests.

Each one is the 274-byte single point exciter project, cut or patched at one
place. Run from this folder: python3 make_fixtures.py (needs punkt.velmora3d,
the exported EXAMPLE_PUNKTFOERMIGER_ERREGER)."""
import struct

base = bytearray(open("punkt.velmora3d", "rb").read())
assert len(base) == 274


def patched(offset, fmt, value, cut=None):
    data = bytearray(base)
    struct.pack_into(fmt, data, offset, value)
    return data if cut is None else data[:cut]


fixtures = {
    "cut_in_tank.velmora3d": base[:10],
    "cut_in_string_length.velmora3d": base[:43],
    "cut_in_string.velmora3d": base[:50],
    "cut_in_number.velmora3d": base[:272],
    "negative_count.velmora3d": patched(80, "<i", -1, cut=84),
    "absurd_count.velmora3d": patched(80, "<i", 1000000),
    "absurd_string_length.velmora3d": patched(134, "<i", 0x7FFFFFFF),
    "size_100x50.velmora3d": patched(8, "<i", 50),
    "size_100x200.velmora3d": patched(8, "<i", 200),
    "size_600x600.velmora3d": patched(4, "<q", 600 | (600 << 32)),
    "size_0x0.velmora3d": patched(4, "<q", 0),
    "size_137x137.velmora3d": patched(4, "<q", 137 | (137 << 32)),
    "empty_table.velmora3d": patched(80, "<i", 0, cut=84),
}

odd = bytearray(base)
odd[16] = 0      # Paused: saved running
odd[17] = 5      # BorderDamping: any non-zero byte is on
odd[30] = 2      # Mode2D: 2 selects the 2D view like 1
odd[31] = 0      # RenderEnvironment: ignored on reading
odd[32] = 7      # WaterGrid
odd[240] = 3     # DropRandom
odd[245] = 2     # Enabled
struct.pack_into("<i", odd, 236, 77)      # CurrentAngle
struct.pack_into("<i", odd, 254, -5)      # Custom3Integer
struct.pack_into("<f", odd, 262, 3.5)     # Custom2Single
struct.pack_into("<I", odd, 270, 1234)    # LastTimer
fixtures["odd_values.velmora3d"] = odd

# Tank settings the window's tank section cannot show: each is written back
# in its range on loading (the point exciter stays as it is).
tank = bytearray(base)
struct.pack_into("<f", tank, 12, 3e38)          # Fluidity
tank[17] = 1                                    # BorderDamping
struct.pack_into("<f", tank, 18, float("nan"))  # BorderDampingFactor
struct.pack_into("<i", tank, 22, 60)            # BorderWidth
struct.pack_into("<i", tank, 26, -3)            # Speed
fixtures["odd_tank.velmora3d"] = tank

# Three objects of one name, the point exciter at x = 20, 50 and 80: names
# must be unique, so loading renames the later two.
twins = bytearray(base[:80]) + struct.pack("<i", 3)
for x in (20.0, 50.0, 80.0):
    record = bytearray(base[84:])
    struct.pack_into("<f", record, 180 - 84, x)  # Position1.x
    twins += record
fixtures["twin_names.velmora3d"] = twins

for name, data in fixtures.items():
    open(name, "wb").write(bytes(data))
