#!/usr/bin/env bash
# Builds Release and prints one table of what a player feels, each line named for what it times:
# launch to a drawn first frame (headless and in a window), frames around every scene change on
# both renderers (with each screen's draw calls and texture switches), every level's frames as its
# script plays it, still screens' cost and the window's pacing, a frame's work split as the
# browser's benchmark splits it, N sprites drawn by the project's renderer against one SDL copy each on both
# renderers, particles, and the headless speed of a whole teeth level. Window runs need a
# display: without one, the script runs itself under xvfb-run (package xvfb).
#   bash bench/run.sh    (JOBS=N build jobs, 4 by default; BUILD_DIR=D builds there, build-release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1400x24" bash "$0" "$@"
fi
B=${BUILD_DIR:-build-release}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DPC_BENCH=ON >/dev/null
cmake --build "$B" -j"${JOBS:-4}" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy

echo "== launch: process start to its first drawn frame (its --frame-times line written) and to exit (median of 5, ms)"
python3 - "$B/puppycare" "$out" <<'EOF'
import os, statistics, subprocess, sys, time
binary, out = sys.argv[1], sys.argv[2]
empty = os.path.join(out, "empty.txt"); open(empty, "w").close()
runs = [("headless, software renderer", ["--headless"], {}),
        ("window, the game's renderer choice", [], {})]
for name, extra, env in runs:
    if not extra and not os.environ.get("DISPLAY"):
        print(f"  {name:40s} skipped: no display"); continue
    firsts, exits = [], []
    ft = os.path.join(out, "launch.txt")
    for i in range(5):
        if os.path.exists(ft): os.remove(ft)
        t0 = time.perf_counter()
        p = subprocess.Popen([binary, *extra, "--screen", "640x1136", "--script", empty, "--frame-times", ft,
                              "--data-dir", os.path.join(out, "data")],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env={**os.environ, **env})
        first = None
        while first is None and p.poll() is None:
            if os.path.exists(ft) and os.path.getsize(ft) > 0: first = time.perf_counter()
            else: time.sleep(0.0005)
        err = p.communicate()[1]
        end = time.perf_counter()
        if p.returncode != 0:
            print(f"  {name}: exit {p.returncode}: {err.decode()[-300:]}"); break
        firsts.append(((first or end) - t0) * 1000)
        exits.append((end - t0) * 1000)
    if not firsts: continue
    work = float(open(ft).readline().split()[0])
    print(f"  {name:36s} first frame {statistics.median(firsts):6.1f}, exit {statistics.median(exits):6.1f}"
          f"   (the first frame's own work {work:.1f})")
EOF

echo
echo "== scene changes: every screen entered with its fade, frames paced to 60 Hz"
"$B/bench/bench_frames" --benchmark_out="$out/frames.json" --benchmark_out_format=json 2>/dev/null |
  grep -v -e '^[-=]' -e '^Benchmark' -e '^BM_' -e '^Run on' -e '^CPU' -e '^  L[0-9]' -e '^Load' -e '^\*\*\*' -e '^20[0-9][0-9]-'

echo
echo "== each level played by its checked-in script, software renderer headless (3 runs: min..max, ms of frame work)"
python3 - "$B/puppycare" tests/e2e/scripts "$out" <<'EOF'
import os, re, subprocess, sys
binary, scripts, out = sys.argv[1:4]
print(f"  {'level':12s} {'frames':>6s} {'median':>11s} {'p99':>11s} {'over 2.1 ms':>11s} {'worst after a screen first shows':>33s}")
for f in sorted(x for x in os.listdir(scripts) if x.endswith("_play.txt")):
    args = re.search(r"build/puppycare --headless (.*?) --script", open(os.path.join(scripts, f)).read()).group(1).split()
    runs = []
    for k in range(3):
        ft = os.path.join(out, "level.ft")
        subprocess.run([binary, "--headless", *args, "--script", os.path.join(scripts, f), "--frame-times", ft,
                        "--data-dir", os.path.join(out, "data")], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        rows = [l.split() for l in open(ft)]
        ms = [float(r[0]) for r in rows]
        s = sorted(ms)
        # A screen's first frame builds and decodes what it shows; every later frame counts.
        after = max(ms[i] for i in range(1, len(ms)) if rows[i][1] == rows[i - 1][1])
        runs.append((len(ms), s[len(s) // 2], s[min(len(s) - 1, int(len(s) * 0.99))], sum(x > 2.1 for x in ms), after))
    span = lambda i, fmt: f"{fmt.format(min(r[i] for r in runs))}..{fmt.format(max(r[i] for r in runs))}"
    print(f"  {f[:-9]:12s} {runs[0][0]:6d} {span(1, '{:.2f}'):>11s} {span(2, '{:.2f}'):>11s} {span(3, '{:d}'):>11s} {span(4, '{:.2f}'):>33s}")
EOF

echo
echo "== still screens: a core's share and the frames presented; then every frame presented, for the pacing"
"$B/bench/bench_idle" 2>/dev/null |
  grep -v -e '^[-=]' -e '^Benchmark' -e '^BM_' -e '^Run on' -e '^CPU' -e '^  L[0-9]' -e '^Load' -e '^\*\*\*' -e '^20[0-9][0-9]-'

echo
echo "== a frame's own work, split as the browser's benchmark splits it (ms a frame; tests/web/bench_web.js compares)"
"$B/bench/bench_split" 2>/dev/null |
  grep -v -e '^[-=]' -e '^Benchmark' -e '^BM_' -e '^Run on' -e '^CPU' -e '^  L[0-9]' -e '^Load' -e '^\*\*\*' -e '^20[0-9][0-9]-'

echo
echo "== N rotated, alpha-blended sprites of the game's images: project vs one SDL_RenderCopyExF each"

"$B/bench/bench_sprites" --benchmark_out="$out/sprites.json" --benchmark_out_format=json >/dev/null 2>&1 || true
"$B/bench/bench_render" --benchmark_out="$out/render.json" --benchmark_out_format=json >/dev/null 2>&1 || true
"$B/bench/bench_teeth" --benchmark_filter=Playthrough --benchmark_out="$out/teeth.json" --benchmark_out_format=json >/dev/null 2>&1 || true
python3 - "$out" <<'EOF'
import json, os, sys
out = sys.argv[1]
def load(name):
    p = os.path.join(out, name)
    return json.load(open(p))["benchmarks"] if os.path.exists(p) else []
print(f"  {'renderer':10s} {'N':>7s} {'project ms':>11s} {'copies ms':>10s} {'speed-up':>9s} {'draw calls':>11s}  {'quads only (before)':>20s}")
for b in load("sprites.json"):
    name = b["name"].split("/")
    r = "software" if "Software" in name[0] else "GL"
    if b.get("error_occurred"):
        print(f"  {r:10s} skipped: {b.get('error_message', '')}"); continue
    before = f"{b['quads_only_speedup']:19.2f}x" if "quads_only_speedup" in b else ""
    print(f"  {r:10s} {name[1]:>7s} {b['project_ms']:11.2f} {b['copies_ms']:10.2f} {b['speedup']:8.2f}x {b['draw_calls']:11.0f}  {before}")
print()
print("== particles: 400 sprites and 20 particle systems of 50, software renderer headless (ms a frame)")
r = {b["name"].split("/")[0]: b for b in load("render.json")}
p, c = r.get("BM_SpritesAndParticlesSoftware_Project"), r.get("BM_SpritesAndParticlesSoftware_OneCopyExEach")
if p and c:
    print(f"  project {p['ms_per_frame']:.2f}, one copy each {c['ms_per_frame']:.2f}, speed-up {c['ms_per_frame'] / p['ms_per_frame']:.2f}x, draw calls {p.get('draw_calls', 0):.0f}")
print()
print("== a whole teeth level played headless (no drawing)")
for b in load("teeth.json"):
    extra = ", ".join(f"{k} {v:.1f}" for k, v in b.items() if k not in (
        "name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
        "aggregate_name", "aggregate_unit") and isinstance(v, (int, float)))
    print(f"  {b['name']}: {b['real_time']:.0f} {b['time_unit']} wall a playthrough; {extra}")
EOF
