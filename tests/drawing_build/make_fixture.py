#!/usr/bin/env python3
"""Writes the expected DXF export of one vented box (vented_box.dxf beside this script).

The drawing is worked out here step by step from the drawing rules alone (the writers' record
layouts and number forms, the driver symbol and its turning rule, the front and side sections,
the port tubes, the parts list, the title block and the frame), independently of the program's
code, so that the test compares the program against the rules and not against itself.

The design (set up the same way by drawing_build_test.cpp):
  vented box (type 1), "Typ 1", two driver units of the default 12-inch driver
  (t1 306, t2 12, d1 120, m1 180), width 800, height 480, depth 500, extra 100 (a sloped side),
  boards 19 mm, one 70 mm port tube 10 cm long, chamber 1 70 litres, millimetres,
  Swedish texts, decimal mark ".", F-3dB "40", speaker "RQN" / "Bas12.spc",
  owner "Ljud AB" / "Anna Berg" / "Storgatan 1" / "123 45 Tregolt",
  status text SUMMARY below, today 05-18-2001, the template TEMPLATE below.

Run: python3 make_fixture.py   (rewrites vented_box.dxf)
"""

import math
import os
import struct

TEMPLATE = "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\n"
SUMMARY = "Vb1= 70 l Fb1= 35 Hz Qtc= .7 Grad 90% F3= 40 Hz Spl= 92 dB"

W, H, D, E, t = 800.0, 480.0, 500.0, 100.0, 19.0
T1, T2, D1, M1 = 306.0, 12.0, 120.0, 180.0
SIZE = 12
UNITS = 2
N1, DIA1, LEN1 = 1.0, 70.0, 10
V1 = 70


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def half_even(x):
    return int(round(x))  # Python rounds halves to even


# ---- number forms

def number_text(x, kind="double"):
    if kind == "int":
        v = int(x)
        return ("-" if v < 0 else " ") + str(abs(v))
    digits = 7 if kind == "single" else 15
    if x == 0:
        return " 0"
    s = "%.*e" % (digits - 1, abs(x))
    mant, exp = s.split("e")
    exp = int(exp)
    ds = mant.replace(".", "").rstrip("0") or "0"
    assert -4 <= exp < digits, x
    if exp >= 0:
        ip = ds[: exp + 1].ljust(exp + 1, "0")
        fp = ds[exp + 1:]
        body = ip + ("." + fp if fp else "")
    else:
        body = "." + "0" * (-exp - 1) + ds
    return ("-" if x < 0 else " ") + body


def print_text(x, kind="double"):
    return number_text(x, kind) + " "


# ---- the file and the writers

out = []
ext = {"maxX": -10000, "minX": 10000, "maxY": -10000, "minY": 10000}
blocks = [0]
gp = [[0, 0] for _ in range(5)]  # geometryPoints 1..4


def put(*items):
    out.extend(items)


def bound_x(x):
    if x > ext["maxX"]:
        ext["maxX"] = half_even(x)
    if x < ext["minX"]:
        ext["minX"] = half_even(x)


def bound_y(y):
    if y > ext["maxY"]:
        ext["maxY"] = half_even(y)
    if y < ext["minY"]:
        ext["minY"] = half_even(y)


def set_quad(*c):
    for k in range(4):
        gp[k + 1] = [half_even(c[2 * k]), half_even(c[2 * k + 1])]


def block_start():
    blocks[0] += 1
    put("BLOCK", "8", "0", "2", "HEADER-G%d" % blocks[0], "70", "0", "10", "0.0", "20", "0.0", "0")


def block_end():
    put("ENDBLK", "8", "0", "0")


def solid(colour, shift=None):
    def xi(k):
        return print_text(gp[k][0] + shift, "double") if shift is not None else print_text(gp[k][0], "int")

    def yi(k):
        return print_text(gp[k][1], "int")

    put("SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", print_text(colour, "int"))
    put("10", xi(1), "20", yi(1), "11", xi(2), "21", yi(2), "12", xi(4), "22", yi(4), "13", xi(3), "23", yi(3), "0")


def side_shift():
    return W + 100


def polygon(shift=None):
    put("POLYLINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0")
    for k in range(1, 5):
        x, y = gp[k]
        if shift is None:
            put("VERTEX", "8", "SKIKT01", "10", print_text(x, "int"), "20", print_text(y, "int"), "0")
            bound_x(x)
        else:
            put("VERTEX", "8", "SKIKT01", "10", print_text(x + shift, "double"), "20", print_text(y, "int"), "0")
            bound_x(x + shift)
        bound_y(y)
    put("SEQEND", "8", "SKIKT01", "0")


def line(x1, y1, x2, y2):
    bound_x(x1)
    bound_y(y1)
    bound_x(x2)
    bound_y(y2)
    r = lambda v: print_text(math.floor(v + 0.5), "double")
    put("LINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", r(x1), "20", r(y1), "11", r(x2), "21", r(y2), "0")


def text(x, y, s, height=25, kind="double"):
    put("TEXT", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "50", "0", "1", s, "7", "MONOTXT", "72", "0",
        "10", number_text(x, kind), "20", number_text(y, kind), "40", number_text(0.9 * height), "0")
    bound_x(x)
    bound_y(y)


def text_vertical(x, y, s, height=25):
    put("TEXT", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "50", "90", "1", s, "7", "MONOTXT", "72", "0",
        "10", number_text(math.floor(x + 0.5)), "20", number_text(math.floor(y + 0.5)),
        "40", number_text(math.floor(0.9 * height + 0.5)), "0")
    bound_x(x)
    bound_y(y)


def circle(x, y, r, colour, rkind="double", shift=None):
    cx = x + shift if shift is not None else x
    bound_x(cx + r)
    bound_x(cx - r)
    bound_y(y + r)
    bound_y(y - r)
    put("CIRCLE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "10", print_text(cx), "20", print_text(y),
        "40", print_text(r, rkind), "0")
    if r > 5:
        a = 0.0
        while a <= 6.283:
            set_quad(cx, y, cx + r * math.cos(a), y + r * math.sin(a), cx + r * math.cos(a + 0.2),
                     y + r * math.sin(a + 0.2), cx + r * math.cos(a + 0.4), y + r * math.sin(a + 0.4))
            solid(colour)
            a += 0.4


# ---- the driver symbol and its turning rule

def rotate_quad(cx, cy, angle):
    phi0 = f32(angle - 1.57075)
    for k in range(1, 5):
        X, Y = f32(gp[k][0]), f32(gp[k][1])
        dx, dy = cx - X, cy - Y
        rho = f32(math.sqrt(dx * dx + dy * dy))
        beta = f32(math.atan(dx / (dy + 1e-8)))
        turn = phi0 + beta
        gp[k] = [half_even(f32(cx + rho * math.cos(turn))), half_even(f32(cy + rho * math.sin(turn)))]


def driver_section(x, y, angle, side):
    x, y, angle = f32(x), f32(y), f32(angle)
    t1, t2, d1, m1 = T1, T2, D1, M1
    yF = y - t2
    yN = y - d1 + d1 / 4 + d1 / 5 - t2
    yA = y - d1 - t2 + d1 / 4 + d1 / 10
    yB = y - d1 - t2 + d1 / 10
    yR = y - t2 - d1
    yFr = y - t1 / 200
    parts = [
        ((x - t1 / 2, yFr, x - t1 / 2, yF, x + t1 / 2, yF, x + t1 / 2, yFr), 9),
        ((x - m1 / 2, yA, x + m1 / 2, yA, x + m1 / 2, yB, x - m1 / 2, yB), 9),
        ((x - 0.45 * m1, yB, x + 0.45 * m1, yB, x + 0.45 * m1, yR, x - 0.45 * m1, yR), 8),
        ((x - 0.45 * m1, yA, x + 0.45 * m1, yA, x + 0.45 * m1, yN, x - 0.45 * m1, yN), 8),
        ((x - 0.45 * t1, yF, x + 0.45 * t1, yF, x + m1 / 5, yN, x - m1 / 5, yN), 7),
        ((x - 0.45 * t1, yF, x - 0.35 * t1, yF, x - 0.35 * m1, yN, x - 0.4 * m1, yN), 9),
        ((x + 0.45 * t1, yF, x + 0.35 * t1, yF, x + 0.35 * m1, yN, x + 0.4 * m1, yN), 9),
        ((x + t1 / 7, yF, x - t1 / 7, yF, x - m1 / 8, yN, x + m1 / 8, yN), 9),
    ]
    for corners, colour in parts:
        set_quad(*corners)
        rotate_quad(x, y, angle)
        if side:
            solid(colour, side_shift())
            polygon(side_shift())
        else:
            solid(colour)
            polygon()


# ---- drawing steps

def length_text(v):
    return number_text(math.floor(v + 0.5))


def hdim(a, b, r, s, k=80):
    line(a, r - k, b, r - k)
    line(a, r - k - 20, a, r - 10)
    line(b, r - k - 20, b, r - 10)
    line(a - 10, r - k - 10, a + 10, r - k + 10)
    line(b - 10, r - k - 10, b + 10, r - k + 10)
    text((a + b) / 2 - 50, r - k + 5, s)


def vdim(s0, a, b, s):
    line(s0 - 80, a, s0 - 80, b)
    line(s0 - 100, a, s0 - 10, a)
    line(s0 - 100, b, s0 - 10, b)
    line(s0 - 90, a - 10, s0 - 70, a + 10)
    line(s0 - 90, b - 10, s0 - 70, b + 10)
    text_vertical(s0 - 85, (a + b) / 2 - 50, s)


def panel(*c, shift=None):
    set_quad(*c)
    solid(2, shift)
    polygon(shift)


def driver_face(x, y0):
    half_t1 = f32(T1 / 2)
    circle(x, y0, half_t1, 9, "single")
    circle(x, y0, 0.9 * T1 / 2, 8)
    circle(x, y0, 0.8 * T1 / 2, 7)
    circle(x, y0, 5 * SIZE, 250)
    for cx, cy in ((x + 0.95 * T1 / 2, y0), (x - 0.95 * T1 / 2, y0), (x, y0 + 0.95 * T1 / 2), (x, y0 - 0.95 * T1 / 2)):
        circle(cx, cy, 0.25 * SIZE, 7)


# ---- the build

out.extend(TEMPLATE.split("\r\n")[:-1])
a = f32(math.atan(H / E))

# Front section: the body and its four boards.
block_start()
set_quad(0, 0, W, 0, W, H, 0, H)
solid(51)
polygon()
panel(0, 0, W, 0, W, t, 0, t)
panel(0, t, t, t, t, H - t, 0, H - t)
panel(0, H - t, W, H - t, W, H, 0, H)
panel(W - t, t, W, t, W, H - t, W - t, H - t)
block_end()

# Vented box, Typ 1: per unit a block with the driver face.
for i in range(1, UNITS + 1):
    block_start()
    driver_face((i - 0.5) * W / UNITS, H / 2)
    block_end()

block_start()
hdim(0, W, 0, length_text(W))
block_end()
block_start()
vdim(0, 0, H, number_text(H))
block_end()

# Side section, sloped front.
Tn, Sn = math.tan(a), math.sin(a)
sh = side_shift()
block_start()
set_quad(t / Tn + t / Sn, t, E - t / Tn + t / Sn, H - t, D - t + E, H - t, D - t + E, t)
solid(51, sh)
polygon(sh)
panel(t / Sn, 0, t / Tn + t / Sn, t, D - t + E, t, D - t + E, 0, shift=sh)
panel(0, 0, t / Sn, 0, E + t / Sn, H, E, H, shift=sh)
panel(E - t / Tn + t / Sn, H - t, E + t / Sn, H, D - t + E, H, D - t + E, H - t, shift=sh)
panel(D - t + E, H, D + E, H, D + E, 0, D - t + E, 0, shift=sh)
block_end()
block_start()
driver_section(D + E + T2, H / 2, 4.71225, True)
block_end()
block_start()
hdim(W + 100, W + 100 + E + D, 0, length_text(E + D))
block_end()

# Port tubes: two units, "Typ 1": the front shows the tube end-on at the middle of the width,
# the side shows it entering from the back board.
r1 = DIA1 / 2
L1 = 10 * LEN1
k = 1
block_start()
circle(W / 2, k * H / (N1 + 1), r1, 9)
block_end()
y = k * H / (N1 + 1)
block_start()
set_quad(E + D, y + r1, E + D - L1, y + r1, E + D - L1, y - r1, E + D, y - r1)
solid(9, sh)
polygon(sh)
block_end()

# Parts list.
kept_max_x = ext["maxX"]
ext["maxX"] = -1000
piece_offset = [0]
s_ = t / math.sin(a)
c_ = t / math.tan(a)


def local_extents():
    mx, nx, my, ny = -10000, 10000, -10000, 10000
    for k in range(1, 5):
        x, y = gp[k][0], gp[k][1] + piece_offset[0] - H
        mx, nx, my, ny = max(mx, x), min(nx, x), max(my, y), min(ny, y)
    return mx, nx, my, ny


def board_piece(first):
    piece_offset[0] -= 250
    x1, y1 = gp[1]
    for k in range(2, 5):
        gp[k] = [gp[k][0] - x1, gp[k][1] - y1]
    gp[1] = [0, 0]
    off = piece_offset[0] - H
    put("SOLID", "8", "SKIKT01", "6", "CONTINUOUS", "62", print_text(2, "int"))
    for code, k in (("10", 1), ("11", 2), ("12", 4), ("13", 3)):
        put(code, print_text(gp[k][0], "int"), str(int(code) + 10), print_text(gp[k][1] + off))
    put("0")
    put("POLYLINE", "8", "SKIKT01", "6", "CONTINUOUS", "62", "7", "66", "1", "70", "1", "0")
    for k in range(1, 5):
        x, y = gp[k][0], gp[k][1] + off
        put("VERTEX", "8", "SKIKT01", "10", print_text(x, "int"), "20", print_text(y), "0")
        bound_x(x)
        bound_y(y)
    put("SEQEND", "8", "SKIKT01", "0")
    mx, nx, my, ny = local_extents()
    line(nx, ny - 80, mx, ny - 80)
    line(nx, ny - 100, nx, ny - 10)
    line(mx, ny - 100, mx, ny - 10)
    line(nx - 10, ny - 90, nx + 10, ny - 70)
    line(mx - 10, ny - 90, mx + 10, ny - 70)
    text((mx + nx) / 2 - 50, ny - 75, length_text(mx - nx))
    if first:
        # Height, count and the top edge of the side panel.
        line(nx - 80, ny, nx - 80, my)
        line(nx - 100, ny, nx - 10, ny)
        line(nx - 100, my, nx - 10 + E - t, my)
        line(nx - 90, ny - 10, nx - 70, ny + 10)
        line(nx - 90, my - 10, nx - 70, my + 10)
        text_vertical(nx - 85, (my + ny) / 2 - 50, length_text(my - ny))
        text((mx + nx) / 2 - 50, (my + ny) / 2 - 50, "2 st")
        x2, x3 = gp[2][0], gp[3][0]
        yT = gp[2][1] + off
        line(x2, yT + 80, x3, yT + 80)
        line(x2, yT + 100, x2, yT + 10)
        line(x3, yT + 100, x3, yT + 10)
        line(x2 - 10, yT + 90, x2 + 10, yT + 70)
        line(x3 - 10, yT + 90, x3 + 10, yT + 70)
        text((x3 + x2) / 2 - 50, yT + 85, length_text(x3 - x2))
        return
    bevel = number_text(math.floor(a / 3.1415 * 180 + 0.5)) + "\u00b0"
    for (p, q), at in (((1, 2), (nx - 100, ny)), ((3, 4), (mx + 25, ny))):
        e = abs(math.floor(180 * math.atan((gp[q][1] - gp[p][1]) / (gp[q][0] - gp[p][0] + 0.00001)) / 3.1415 + 0.5))
        if number_text(e) != " 90":
            text(at[0], at[1], bevel)


def piece(corners, turn=None, depth=None):
    block_start()
    set_quad(*corners)
    if turn is not None:
        cx, cy, ang = turn(gp)
        rotate_quad(f32(cx), f32(cy), f32(ang))
    board_piece(depth is None)
    if depth is not None:
        text((gp[1][0] + gp[4][0]) / 2 - 100, piece_offset[0] - H + 30, number_text(math.floor(depth + 0.5)))
    block_end()


piece((c_ + s_, t, E - c_ + s_, H - t, D - t + E, H - t, D - t + E, t))
piece((s_, 0, c_ + s_, t, D - t + E, t, D - t + E, 0), depth=W)
piece((100, 100, s_ + 100, 100, E + s_ + 100, H + 100, E + 100, H + 100), turn=lambda g: (10, 10, a), depth=W)
piece((E - c_ + s_, H - t, E + s_, H, D - t + E, H, D - t + E, H - t), depth=W)
piece((D - t + E, H, D + E, H, D + E, 0, D - t + E, 0), turn=lambda g: (g[1][0], g[1][1], 1.57075), depth=W)

# Title block.
X0 = ext["maxX"] + 70
Y0 = ext["minY"] + 160
n = len(SUMMARY)
start = math.floor(n / 1.6 + 0.5)
p = SUMMARY.find(" ", start - 1)
first, second = (SUMMARY[: p + 1], SUMMARY[p + 1:]) if p >= 0 else ("", SUMMARY)
titles = [
    "Ritningen gjord med Quarnel 2000 fr\u00e5n",
    "Tregolt. Programmering",
    first,
    second,
    "F-3dB vid 40Hz materialtjocklek 19mm",
    "H\u00f6gtalare RQN Bas12",
    "Ljud AB, Anna Berg",
    "Storgatan 1",
    "123 45 Tregolt",
    "05-18-2001",
]
block_start()
for dy, s in zip((0, 40, 160, 200, 240, 280, 320, 360, 400, 440), titles):
    text(X0, Y0 - dy, s, kind="int")
block_end()
ext["maxX"] = max(kept_max_x, ext["maxX"] + 1000)

# Frame.
block_start()
set_quad(ext["minX"] - 70, ext["maxY"] + 70, ext["maxX"] + 70, ext["maxY"] + 70, ext["maxX"] + 70, ext["minY"] - 70,
         ext["minX"] - 70, ext["minY"] - 70)
polygon()
block_end()

# Tail.
put("ENDSEC", "0", "SECTION", "2", "ENTITIES", "0")
for k in range(1, blocks[0] + 1):
    put("INSERT", "8", "SKIKT01", "2", "HEADER-G%d" % k, "10", "0.0", "20", "0.0", "0")
put("ENDSEC", "0", "EOF")

data = "".join(item.replace(",", ".") + "\r\n" for item in out)
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "vented_box.dxf"), "wb") as f:
    f.write(data.encode("cp1252"))
print("blocks", blocks[0], "lines", len(out), "extents", ext)
