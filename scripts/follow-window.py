#!/usr/bin/python3
"""Plays a level in a real window the way a child who cannot read does: it looks at the screen,
finds the pointing hand, watches what it shows, and does it with the mouse (a tap where the hand
pulses, a drag along its path with a short rub at the end), until the completion popup shows.

It sees only pixels: the hand and the popup's next button are found in screenshots of the X
display by template matching. It starts its own Xvfb and the game in it. A move asked for a
third time counts as refused only when the two before it changed nothing where they ended.

    /usr/bin/python3 scripts/follow-window.py --level TeethClean --number 1 --puppy 1 \
        --size 640x1136 --shots /tmp/teeth-window

Needs Debian's xvfb, xdotool, python3-opencv and python3-xlib.
"""
import argparse
import os
import subprocess
import sys
import time

import cv2
import numpy as np
from Xlib import X, display as xdisplay

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def load_rgba(path):
    img = cv2.imread(path, cv2.IMREAD_UNCHANGED)
    if img is None:
        sys.exit(f"follow-window: cannot read {path}")
    return img


class Screen:
    def __init__(self, disp, w, h):
        self.d = xdisplay.Display(disp)
        self.root = self.d.screen().root
        self.w, self.h = w, h

    def grab(self):
        raw = self.root.get_image(0, 0, self.w, self.h, X.ZPixmap, 0xFFFFFFFF)
        return np.frombuffer(raw.data, dtype=np.uint8).reshape(self.h, self.w, 4)[:, :, :3].copy()


class Finder:
    """Finds a picture of the game, drawn at the window's scale, in a screenshot, on the picture's
    opaque pixels only: roughly at a quarter size, then closely at half size round the best
    place (fast enough to follow the hand's motion). Also squashed (the hand presses down when it
    asks for a tap), mirrored (it turns round by the window's right edge) and turned over (by the
    bottom edge) where asked."""

    def __init__(self, path, scale, threshold=600, squash=(1.0,), mirrored=False):
        rgba = load_rgba(path)
        self.w = int(round(rgba.shape[1] * scale))   # in screen pixels, unsquashed
        self.h = int(round(rgba.shape[0] * scale))
        # A picture drawn small (a wide window shows the canvas at about half size) leaves too few
        # pixels at a quarter size to be told from the room: the screenshot is looked at doubled.
        self.zoom = 2 if scale < 0.9 else 1
        scale *= self.zoom
        self.templates = []
        for sy in squash:   # upright first, then each press
            for flip in ([(False, False), (True, False), (False, True), (True, True)] if mirrored else [(False, False)]):
                t = {}
                for f in (2, 4):
                    w = max(4, int(round(rgba.shape[1] * scale / f)))
                    h = max(4, int(round(rgba.shape[0] * scale * sy / f)))
                    img = cv2.resize(rgba, (w, h), interpolation=cv2.INTER_AREA)
                    if flip[0]:
                        img = cv2.flip(img, 1)
                    if flip[1]:
                        img = cv2.flip(img, 0)
                    mask = (img[:, :, 3] > 200).astype(np.float32)
                    t[f] = (img[:, :, :3].astype(np.float32), cv2.merge([mask, mask, mask]))
                self.templates.append((sy, flip, t))
        self.threshold = threshold

    @staticmethod
    def _match(img, bgr, mask):
        res = cv2.matchTemplate(img, bgr, cv2.TM_SQDIFF, mask=mask) / max(1.0, float(mask.sum()))
        lo, _, at, _ = cv2.minMaxLoc(res)
        return (lo if np.isfinite(lo) else float("inf")), at

    def find(self, shot, near=None):
        """Top-left corner (screen pixels) of the picture unsquashed, whether it is mirrored and
        whether turned over, and the match's score (lower is better), or None. Squashed pictures
        are looked for only round `near` (its top left where it was last seen, screen pixels): a pulse stands
        where it first showed."""
        z = self.zoom
        if z != 1:
            shot = cv2.resize(shot, (shot.shape[1] * z, shot.shape[0] * z), interpolation=cv2.INTER_LINEAR)
            near = (near[0] * z, near[1] * z) if near is not None else None
        half = cv2.resize(shot, (shot.shape[1] // 2, shot.shape[0] // 2), interpolation=cv2.INTER_AREA).astype(np.float32)
        quarter = cv2.resize(half, (half.shape[1] // 2, half.shape[0] // 2), interpolation=cv2.INTER_AREA)
        best = None
        rough = None   # quarter-size corner of the likeliest upright picture, found or not
        for sy, flip, t in self.templates:
            # The upright picture first: found so, the pressed ones need not be tried, and a
            # hidden hand costs no more than that (a drag is followed at the speed it is shown).
            # A pressed one is looked for only round where the upright one nearly matched, or
            # where it was last seen.
            region, ox, oy = quarter, 0, 0
            if sy < 1:
                if best is not None:
                    break
                at4 = (near[0] / 4, near[1] / 4) if near is not None else rough
                if at4 is None:
                    break
                ox, oy = max(0, int(at4[0]) - 40), max(0, int(at4[1]) - 40)
                region = quarter[oy:oy + 80 + t[4][0].shape[0], ox:ox + 80 + t[4][0].shape[1]]
                if region.shape[0] < t[4][0].shape[0] or region.shape[1] < t[4][0].shape[1]:
                    continue
            lo, at = self._match(region, *t[4])
            at = (at[0] + ox, at[1] + oy)
            if sy == 1 and lo <= self.threshold * 3 and (rough is None or lo < rough[2]):
                rough = (at[0], at[1], lo)
            if lo > self.threshold * 3:
                continue
            bgr, mask = t[2]
            x0, y0 = max(0, at[0] * 2 - 6), max(0, at[1] * 2 - 6)
            roi = half[y0:y0 + bgr.shape[0] + 12, x0:x0 + bgr.shape[1] + 12]
            if roi.shape[0] < bgr.shape[0] or roi.shape[1] < bgr.shape[1]:
                continue
            lo, at = self._match(roi, bgr, mask)
            if lo <= self.threshold and (best is None or lo < best[2]):
                # A squashed picture is scaled about its middle: where the whole one's corner is.
                top = ((y0 + at[1]) * 2 - self.h * z * (1 - sy) / 2) / z
                best = (((x0 + at[0]) * 2 / z, top), flip, lo)
        return best


def calm(screen, hand):
    """The screen as a small grey picture with the hand, wherever it is, blanked out."""
    shot = screen.grab()
    f = hand.find(shot)
    if f:
        (x, y), _, _ = f
        x, y = int(x), int(max(0, y))
        shot[max(0, y - 10):y + hand.h + 10, max(0, x - hand.w):x + 2 * hand.w] = 0
    return cv2.resize(cv2.cvtColor(shot, cv2.COLOR_BGR2GRAY), (shot.shape[1] // 4, shot.shape[0] // 4),
                      interpolation=cv2.INTER_AREA).astype(np.float32), f


def same_picture(a, b):
    """Nothing changed between two calm pictures, outside where the hand was in either: fewer than
    24 of their quarter-size pixels differ clearly (a carrot slice in the pan is about 40)."""
    (pa, _), (pb, _) = a, b
    mask = (pa > 0) & (pb > 0)
    return int(((np.abs(pa - pb) > 12) & mask).sum()) < 24


def xdo(disp, *args):
    subprocess.run(["xdotool", *[str(a) for a in args]], env={**os.environ, "DISPLAY": disp}, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "puppycare"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "build", "assets"))
    ap.add_argument("--level", required=True, help="the level's screen class, e.g. TeethClean")
    ap.add_argument("--number", type=int, required=True, help="its level number")
    ap.add_argument("--puppy", type=int, default=1)
    ap.add_argument("--size", default="640x1136")
    ap.add_argument("--display", default=":42")
    ap.add_argument("--shots", default="")
    ap.add_argument("--max-moves", type=int, default=200)
    ap.add_argument("--patience", type=float, default=15.0, help="seconds to wait for a hint")
    ap.add_argument("--verbose", action="store_true", help="print every sighting of the hand")
    a = ap.parse_args()
    W, H = (int(v) for v in a.size.split("x"))
    scale = min(W / 640, H / 1136)
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
        for f in os.listdir(a.shots):
            if f.endswith(".png"):
                os.remove(os.path.join(a.shots, f))

    xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", f"{W}x{H}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    env = {**os.environ, "DISPLAY": a.display, "SDL_AUDIODRIVER": "dummy"}
    data = f"/tmp/follow-window-data-{os.getpid()}"
    game = subprocess.Popen([a.game, "--screen", a.size, "--start", a.level, "--level", str(a.number),
                             "--puppy", str(a.puppy), "--data-dir", data],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.0)
        xdo(a.display, "search", "--sync", "--name", "Puppy", "windowmove", 0, 0)
        time.sleep(0.5)
        screen = Screen(a.display, W, H)
        # A pulsing hand presses down to 0.8 (the kit's tap) or 0.9 (the rescue's pulse) and is caught
        # anywhere on the way; a match holds only within about 0.02 of its squash, so it is looked
        # for at every such step between.
        hand = Finder(os.path.join(a.assets, "Inidication_hand.png"), scale,
                      squash=tuple(1 - 0.025 * k for k in range(9)), mirrored=True)
        popup = Finder(os.path.join(a.assets, "Right-Button.png"), scale)
        moves, changed = [], []
        for step in range(a.max_moves):
            if game.poll() is not None:
                print(f"the game ended (exit {game.returncode})")
                return 1
            t0 = time.time()
            # A hint already under way is skipped: a round starts where the hand shows or jumps,
            # unless it stands still (a pulse, which asks for a tap).
            path, still = [], []
            started, seen_before, last, gone, last_seen = False, None, None, 0, 0.0
            corner = None   # the picture's top left where it was last seen, for the pressed ones
            # A jump back to the start ends a round; a glimpse missed now and then is not a hide.
            # On a small picture (found in a doubled, slower screenshot) a quick move covers as much
            # between two sightings as at full size: the bar for a jump does not shrink with it.
            jump = 100 * max(scale, 1.0)
            frame = 0
            while time.time() - t0 < a.patience:
                shot = screen.grab()
                frame += 1
                if frame % 5 == 1 and popup.find(shot):
                    if a.shots:
                        cv2.imwrite(os.path.join(a.shots, "popup.png"), shot)
                    print(f"the popup shows after {len(moves)} moves")
                    return 0
                f = hand.find(shot, corner if corner is not None and time.time() - last_seen < 1.0 else None)
                if a.verbose:
                    print(f"    {time.time() - t0:6.2f} {f}", flush=True)
                if f:
                    (x, y), flip, _ = f
                    tip = (x + hand.w * (0.88 if flip[0] else 0.12), y + hand.h * (0.94 if flip[1] else 0.06))
                    jumped = last is not None and np.hypot(tip[0] - last[0], tip[1] - last[1]) > jump
                    if not started:
                        if seen_before is False or jumped:
                            started, path = True, [tip]
                            if a.shots:
                                cv2.imwrite(os.path.join(a.shots, f"move{step + 1:03d}.png"), shot)
                        else:
                            still.append((tip, time.time()))
                            if max(np.hypot(p[0] - still[0][0][0], p[1] - still[0][0][1]) for p, _ in still) > 16 * scale:
                                still = [(tip, time.time())]
                            elif still[-1][1] - still[0][1] >= 0.6:
                                path = [p for p, _ in still]
                                break
                    else:
                        if jumped:
                            break
                        path.append(tip)
                        if len(path) > 150:
                            break
                    last, seen_before, gone, last_seen, corner = tip, True, 0, time.time(), (x, y)
                else:
                    gone += 1
                    if started and gone > 8:
                        break
                    if gone >= 3:
                        seen_before, still = False, []
                time.sleep(0.01)
            if not path:
                if a.shots:
                    cv2.imwrite(os.path.join(a.shots, "last.png"), screen.grab())
                print(f"no hint for {a.patience:.0f} s after {len(moves)} moves")
                for i, m in enumerate(moves, 1):
                    print(f"  {i}. {m}")
                return 1
            before = calm(screen, hand)
            xs = [p[0] for p in path]
            ys = [p[1] for p in path]
            # A pulse stands still, give or take a few glimpses read a little off (a turned hand
            # pressed down): a tap when most of its sightings lie round their middle.
            spread = np.hypot(np.array(xs) - np.median(xs), np.array(ys) - np.median(ys))
            if np.percentile(spread, 80) < 12 * scale:
                x, y = int(np.median(xs)), int(np.median(ys))
                desc = f"tap ({x}, {y})"
                xdo(a.display, "mousemove", x, y, "click", 1)
            else:
                desc = f"drag ({int(xs[0])}, {int(ys[0])}) -> ({int(xs[-1])}, {int(ys[-1])})"
                xdo(a.display, "mousemove", int(xs[0]), int(ys[0]), "mousedown", 1)
                for x, y in path[1:]:
                    xdo(a.display, "mousemove", int(x), int(y))
                    time.sleep(0.02)
                ex, ey = xs[-1], ys[-1]
                r = 22 * scale
                # A child rubs a while: six small circles, about two seconds.
                for k in range(72):
                    ang = k * np.pi / 6
                    xdo(a.display, "mousemove", int(ex + r * np.cos(ang) - r), int(ey + r * np.sin(ang)))
                    time.sleep(0.02)
                xdo(a.display, "mousemove", int(ex), int(ey), "mouseup", 1)
            time.sleep(0.6)
            changed.append(not same_picture(before, calm(screen, hand)))
            moves.append(desc)
            print(f"{len(moves)}. {desc}{'' if changed[-1] else ' (nothing changed)'}", flush=True)
            # Asked three times, and the two before changed nothing on the screen: refused.
            if len(moves) >= 3 and moves[-1] == moves[-2] == moves[-3] and not changed[-2] and not changed[-3]:
                print("the hand asked for the same move three times")
                return 1
        print(f"no popup after {a.max_moves} moves")
        return 1
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
        xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
