#!/usr/bin/env python3
"""Draws the kit's pictures under image/ (plain shapes, standard library only).

Run from the project root: python3 tests/qmlkit/make_images.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "image")
SS = 4  # samples per pixel side, for smooth edges


def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        c = tag + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def rgba(hexcolor, alpha=255):
    h = hexcolor.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)  # premultiplied floats

    def fill(self, inside, color):
        """Paints color where inside(x, y) holds, x and y in pixel units."""
        r, g, b, a = color
        a /= 255.0
        for y in range(self.h):
            for x in range(self.w):
                n = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            n += 1
                if not n:
                    continue
                cov = a * n / (SS * SS)
                i = (y * self.w + x) * 4
                for k, c in enumerate((r, g, b)):
                    self.px[i + k] = c / 255.0 * cov + self.px[i + k] * (1 - cov)
                self.px[i + 3] = cov + self.px[i + 3] * (1 - cov)

    def save(self, name):
        out = []
        for i in range(0, len(self.px), 4):
            a = self.px[i + 3]
            if a <= 0:
                out += [0, 0, 0, 0]
            else:
                out += [min(255, round(self.px[i + k] / a * 255)) for k in range(3)] + [round(a * 255)]
        png(os.path.join(OUT, name), self.w, self.h, out)


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        c = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                c = not c
        return c
    return inside


def segment(xa, ya, xb, yb, half):
    def inside(x, y):
        dx, dy = xb - xa, yb - ya
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / (dx * dx + dy * dy)))
        return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= half * half
    return inside


def card(name, size, radius, fill, edge, shadow):
    c = Canvas(size, size)
    if shadow:
        for k in range(4, 0, -1):
            c.fill(rrect(2 - k / 2, 3 - k / 2, size - 2 + k / 2, size - 1 + k / 2, radius + k), (0, 0, 0, 10))
    c.fill(rrect(2, 2, size - 2, size - 2, radius), edge)
    c.fill(rrect(3, 3, size - 3, size - 3, radius - 1), fill)
    c.save(name)


def fu_notices(white, grey, dark, accent):
    """The firmware update's notes: the adapter, the boot mode switch and the reset button."""
    red = rgba("#E53935")

    def valve(switch_up, button_hint, adapter):
        c = Canvas(190, 120)
        c.fill(rrect(10, 10, 120, 110, 10), rgba("#9A9A9A"))  # the valve's electronics
        c.fill(rrect(14, 14, 116, 106, 8), rgba("#D0D0D0"))
        c.fill(rrect(104, 50, 120, 70, 2), dark)  # service port
        c.fill(rrect(30, 26, 46, 76, 4), dark)  # boot mode switch
        knob = 30 if switch_up else 58
        c.fill(rrect(32, knob, 44, knob + 16, 3), accent)
        c.fill(circle(88, 40, 11), dark)  # reset button
        c.fill(circle(88, 40, 8), red)
        if adapter:
            c.fill(segment(120, 60, 150, 60, 2.5), dark)
            c.fill(rrect(148, 44, 180, 76, 4), accent)
            c.fill(rrect(156, 54, 172, 66, 2), white)
        if not adapter and not button_hint:  # an arrow the way the switch goes
            tip, base, end = (18, 32, 70) if switch_up else (92, 78, 40)
            c.fill(polygon([(60, tip), (68, base), (52, base)]), accent)
            c.fill(segment(60, base, 60, end, 2.5), accent)
        if button_hint:
            c.fill(polygon([(96, 50), (116, 58), (104, 68)]), accent)  # pressing it
            c.fill(segment(108, 62, 134, 90, 3.5), accent)
        return c

    valve(False, False, True).save("fu_notice_ready01.png")
    valve(True, False, False).save("fu_notice_ready02.png")
    valve(True, True, False).save("fu_notice_ready03.png")
    valve(False, False, False).save("fu_notice_reboot01.png")
    valve(False, True, False).save("fu_notice_reboot02.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    white, grey, dark, accent = rgba("#FFFFFF"), rgba("#E4E4E4"), rgba("#24292E"), rgba("#24A7FF")

    # Window background: white with a 2-pixel grey frame.
    c = Canvas(8, 8)
    c.fill(lambda x, y: True, rgba("#9A9A9A"))
    c.fill(lambda x, y: 2 <= x <= 6 and 2 <= y <= 6, white)
    c.save("card-flat.png")

    card("card-10.png", 128, 10, white, rgba("#D0D0D0"), True)   # popups
    card("card-1.png", 128, 6, white, rgba("#C8C8C8"), False)    # buttons
    card("card-2.png", 128, 6, grey, rgba("#C8C8C8"), False)     # disabled buttons

    c = Canvas(16, 16)  # input fields
    c.fill(rrect(0, 0, 16, 16, 3), rgba("#A0A0A0"))
    c.fill(rrect(1, 1, 15, 15, 2), white)
    c.save("hall-2.png")

    c = Canvas(16, 16)  # small button face
    c.fill(rrect(0, 0, 16, 16, 3), grey)
    c.save("sub-card.png")

    c = Canvas(32, 32)  # panel shadow, 5-pixel border
    for k in range(5, 0, -1):
        c.fill(rrect(5 - k, 5 - k, 27 + k, 27 + k, 2 + k), (0, 0, 0, 14))
    c.save("card-shadow.png")

    c = Canvas(20, 20)
    c.fill(lambda x, y: 4 <= x <= 16 and 13 <= y <= 15, white)
    c.save("icon-minimized.png")

    c = Canvas(20, 20)
    c.fill(segment(5, 5, 15, 15, 1.2), white)
    c.fill(segment(15, 5, 5, 15, 1.2), white)
    c.save("icon-close.png")

    c = Canvas(16, 16)  # error mark
    c.fill(circle(8, 8, 7.5), rgba("#E53935"))
    c.fill(segment(8, 4, 8, 9, 1.1), white)
    c.fill(circle(8, 12, 1.2), white)
    c.save("icon-alret.png")

    c = Canvas(48, 48)
    c.fill(polygon([(24, 3), (46, 44), (2, 44)]), rgba("#FFB300"))
    c.fill(segment(24, 16, 24, 31, 2.5), dark)
    c.fill(circle(24, 38, 2.8), dark)
    c.save("icon-warning.png")

    c = Canvas(48, 48)
    c.fill(circle(24, 24, 22), accent)
    c.fill(circle(24, 13, 3), white)
    c.fill(segment(24, 21, 24, 36, 2.8), white)
    c.save("icon-info.png")

    c = Canvas(16, 16)  # points right; turned by 90 degrees when a group opens
    c.fill(polygon([(5, 3), (12, 8), (5, 13)]), dark)
    c.save("icon-arrow.png")

    c = Canvas(12, 12)
    c.fill(polygon([(2, 8), (6, 3), (10, 8)]), dark)
    c.save("icon-arrow-up.png")

    c = Canvas(12, 12)
    c.fill(polygon([(2, 4), (10, 4), (6, 9)]), dark)
    c.save("icon-arrow-down.png")

    c = Canvas(20, 20)  # serial port plug
    c.fill(rrect(3, 6, 17, 15, 2), white)
    c.fill(lambda x, y: 6 <= x <= 14 and 8 <= y <= 10, rgba("#24292E"))
    c.fill(lambda x, y: 9 <= x <= 11 and 15 <= y <= 19, white)
    c.save("icon-port.png")

    def valve_mark(size, bg):
        c = Canvas(size, size)
        c.fill(rrect(0, 0, size, size, size * 0.18), bg)
        m = size / 2
        c.fill(circle(m, m, size * 0.34), white)
        c.fill(circle(m, m, size * 0.24), bg)
        c.fill(segment(m - size * 0.2, m + size * 0.2, m + size * 0.2, m - size * 0.2, size * 0.06), white)
        return c

    valve_mark(64, accent).save("icon-ravelto.png")

    def logo(name, bg, bar):
        c = Canvas(200, 60)
        c.fill(rrect(0, 0, 200, 60, 8), bg)
        c.fill(circle(30, 30, 18), white)
        c.fill(circle(30, 30, 12), bg)
        for i in range(4):
            c.fill(rrect(60 + i * 34, 22, 88 + i * 34, 38, 4), bar)
        c.save(name)

    fu_notices(white, grey, dark, accent)

    logo("img-ravelto.png", accent, white)
    logo("img_ravelto_ex.png", dark, accent)
    logo("img_durk.png", rgba("#3C3C3C"), grey)


if __name__ == "__main__":
    main()
