#!/usr/bin/python3
"""The start as a user sees it, side by side with a bare window of the toolkit.

  bench/startup_timing.py [--build DIR] [--program PATH] [--runs N] [--settings FILE] [--main-title TITLE]
                          [--compare PATH]

Starts the program (DIR/app/quarnel2000, or PATH) and the bare window (DIR/bench/q2k_bare_window) in
turn, N times each (10 by default), on one Xvfb screen of their own without a window manager.
Each start gets a fresh home as a first run leaves it: its settings file is FILE
(bench/first_run_settings.ini: the file a first run leaves, with the tips window off at start)
and its program folder holds what one run of the program, made before the measured starts,
left there (the drawing template and the scratch file), so every start of the program is the
same and none of them is a first. For each start it takes, from the moment the process is started:
  - the first map of a top-level window (the program's splash; the bare window itself);
  - the map of the window titled TITLE ("Namnlös", the program's main window; for the bare
    window its only map);
  - the moment the main window is complete: the centre of its work area shows the work area's
    white (the bare window is complete at its map);
  - the CPU of all threads when the process falls idle after that (the start of the first
    0.15 s in which it takes less than 0.5 ms);
  - the CPU time of all the process's threads and its resident memory at that second map
    (from /proc; the threads are read every millisecond until then, so that one which ended
    before the map counts with its last reading), and the whole run's CPU and peak resident memory from /usr/bin/time, the
    window being closed (WM_DELETE_WINDOW) as soon as it is mapped.
With --compare a second build (another branch, say) is started in the same rotation, so that the
machine's load falls on all three alike. It prints every start and then the medians with the
program's figures as multiples of the bare window's, and the two aims: complete within 1.5 times
the bare window's map, the CPU until idle within twice the bare window's. Needs Debian's xvfb, time and python3-xlib; run it on a quiet machine.
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay
from Xlib.protocol import event as xevent

HERE = os.path.dirname(os.path.abspath(__file__))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb():
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(wfd,))
    os.close(wfd)
    number = os.read(rfd, 32).decode().strip()
    os.close(rfd)
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, f":{number}"


def child_of(pid):
    """The process /usr/bin/time started (its only child)."""
    for _ in range(200):
        try:
            with open(f"/proc/{pid}/task/{pid}/children") as fh:
                kids = fh.read().split()
            if kids:
                return int(kids[0])
        except OSError:
            return None
        time.sleep(0.001)
    return None


def thread_cpu(pid, seen):
    """Reads the CPU seconds (scheduler nanoseconds) of every live thread into `seen` (by thread
    id): a thread that has ended keeps its last reading there."""
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as fh:
                seen[tid] = int(fh.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            pass


def cpu_and_rss(pid, seen):
    """Seconds of CPU of all threads (the live ones now, the ended ones as last seen) and
    resident kB."""
    thread_cpu(pid, seen)
    try:
        with open(f"/proc/{pid}/status") as fh:
            rss = next(int(line.split()[1]) for line in fh if line.startswith("VmRSS:"))
    except (OSError, StopIteration, ValueError):
        return None, None
    return sum(seen.values()), rss


def close_window(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    ev = xevent.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(ev, event_mask=X.NoEventMask)
    d.flush()


IDLE_WINDOW = 0.15   # seconds without work that count as idle
IDLE_CPU = 0.0005    # CPU seconds that a window of that length may take and still be idle (the timers)


def centre_pixel(d, window):
    """The pixel at the centre of the window, read from the screen, or None."""
    try:
        g = window.get_geometry()
        pos = window.translate_coords(d.screen().root, 0, 0)
        x, y = -pos.x + g.width // 2, -pos.y + g.height // 2
        img = d.screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xffffffff)
        return bytes(img.data[:3])
    except Exception:
        return None


def watch_until_idle(d, window, pid, seen, t0, mapped, bare, timeout=4.0):
    """After the main window's map: the moment it is complete (for the program, the first time the
    centre of its work area shows the work area's white; the bare window is complete at its map)
    and the CPU of all threads at the moment the process falls idle after that (the start of the
    first IDLE_WINDOW seconds in which it took less than IDLE_CPU)."""
    done = mapped if bare else None
    samples = []  # (time, CPU) from the moment the window is complete
    while time.monotonic() - t0 < mapped + timeout:
        now = time.monotonic() - t0
        if pid:
            thread_cpu(pid, seen)
        if done is None and centre_pixel(d, window) == b"\xff\xff\xff":
            done = now
        if done is not None:
            cpu = sum(seen.values())
            samples.append((now, cpu))
            # The earliest sample that starts an idle window.
            while len(samples) > 1 and samples[-1][0] - samples[0][0] >= IDLE_WINDOW:
                if samples[-1][1] - samples[0][1] < IDLE_CPU:
                    return done, samples[0][1]
                samples.pop(0)
        time.sleep(0.001)
    return done, None


def one_start(d, disp, binary, settings, main_title, data=None, keep=None, timeout=30.0):
    """One start in a fresh home (settings file `settings`, data folder a copy of `data`); with
    `keep`, the home's data folder is copied there when the program has ended."""
    home = tempfile.mkdtemp(prefix="q2k-start-")
    try:
        os.makedirs(f"{home}/config")
        if data:
            shutil.copytree(data, f"{home}/data")
        else:
            os.makedirs(f"{home}/data")
        shutil.copy(settings, f"{home}/config/quarnel2000.ini")
        env = dict(os.environ, DISPLAY=disp, HOME=home, XDG_CONFIG_HOME=f"{home}/config",
                   XDG_DATA_HOME=f"{home}/data", XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb")
        timing = f"{home}/time.txt"
        while d.pending_events():
            d.next_event()
        t0 = time.monotonic()
        proc = subprocess.Popen(["/usr/bin/time", "-f", "%U %S %M", "-o", timing, binary], env=env, cwd=home,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = None
        first = main = cpu = rss = None
        main_window = None
        seen = {}  # CPU seconds by thread, read every millisecond: a thread may end before the map
        while main is None and time.monotonic() - t0 < timeout and proc.poll() is None:
            pid = pid or child_of(proc.pid)
            if pid:
                thread_cpu(pid, seen)
            if not d.pending_events():
                select.select([d.fileno()], [], [], 0.001)
            while d.pending_events():
                ev = d.next_event()
                if ev.type != X.MapNotify or ev.event != d.screen().root:
                    continue
                t = time.monotonic() - t0
                if first is None:
                    first = t
                try:
                    name = ev.window.get_wm_name()
                except Exception:
                    name = None
                if main_title is None or name == main_title:
                    main = t
                    main_window = ev.window
                    pid = pid or child_of(proc.pid)
                    if pid:
                        cpu, rss = cpu_and_rss(pid, seen)
                    break
        done = cpu_idle = None
        if main_window is not None:
            done, cpu_idle = watch_until_idle(d, main_window, pid, seen, t0, main, main_title is None)
            close_window(d, main_window)
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        if keep:
            shutil.copytree(f"{home}/data", keep)
        total_cpu = peak = None
        try:
            with open(timing) as fh:
                fields = fh.read().split()
            total_cpu, peak = float(fields[-3]) + float(fields[-2]), int(fields[-1])
        except (OSError, ValueError, IndexError):
            pass
        return dict(first=first, main=main, cpu=cpu, rss=rss, total_cpu=total_cpu, peak=peak, done=done,
                    cpu_idle=cpu_idle)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def median(rows, key):
    values = [r[key] for r in rows if r[key] is not None]
    return statistics.median(values) if values else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build"))
    ap.add_argument("--program", help="the program to measure (default: the one in --build)")
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--settings", default=os.path.join(HERE, "first_run_settings.ini"))
    ap.add_argument("--main-title", default="Namnlös")
    ap.add_argument("--compare", help="a second build of the program, started in the same rotation")
    a = ap.parse_args()
    program = os.path.abspath(a.program or os.path.join(a.build, "app", "quarnel2000"))
    bare = os.path.abspath(os.path.join(a.build, "bench", "q2k_bare_window"))
    other = os.path.abspath(a.compare) if a.compare else None
    for path in (program, bare) + ((other,) if other else ()):
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")

    xvfb, disp = start_xvfb()
    seed = tempfile.mkdtemp(prefix="q2k-seed-")
    try:
        for _ in range(100):
            try:
                d = xdisplay.Display(disp)
                break
            except Exception:
                time.sleep(0.05)
        else:
            sys.exit("no display")
        d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        d.sync()
        with open("/proc/loadavg") as fh:
            load_before = " ".join(fh.read().split()[:3])
        # One run of the program before the measured ones: its program folder is every start's.
        data = f"{seed}/data"
        one_start(d, disp, program, a.settings, a.main_title, keep=data)
        rows = {"program": [], "bare": [], "compare": []}
        rotation = [("program", program, a.main_title), ("bare", bare, None)]
        if other:
            rotation.append(("compare", other, a.main_title))
        print("start  which    first map  main map  complete  CPU at map  CPU idle  RSS at map  CPU (time)"
              "  peak RSS (time)")
        for i in range(a.runs):
            for which, binary, title in rotation:
                r = one_start(d, disp, binary, a.settings, title, data=data)
                rows[which].append(r)
                fmt = lambda v, f: "-" if v is None else f.format(v)
                print(f"{i + 1:5}  {which:7} {fmt(r['first'], '{:9.3f} s')} {fmt(r['main'], '{:7.3f} s')}"
                      f" {fmt(r['done'], '{:7.3f} s')} {fmt(r['cpu'], '{:9.3f} s')} {fmt(r['cpu_idle'], '{:7.3f} s')}"
                      f" {fmt(r['rss'], '{:8d} kB')} {fmt(r['total_cpu'], '{:9.2f} s')}"
                      f" {fmt(r['peak'], '{:12d} kB')}")
        with open("/proc/loadavg") as fh:
            load_after = " ".join(fh.read().split()[:3])
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(seed, ignore_errors=True)

    cpu_model = "?"
    with open("/proc/cpuinfo") as fh:
        for line in fh:
            if line.startswith("model name"):
                cpu_model = line.split(":", 1)[1].strip()
                break
    print(f"\nnproc {os.cpu_count()}, {cpu_model}, load average {load_before} before, {load_after} after")
    header = f"medians of {a.runs} starts each   program   bare window   ratio"
    print(header + ("   compare   ratio" if other else ""))
    for key, label, unit in (("first", "first map", "s"), ("main", "main window's map", "s"),
                             ("done", "complete (work area)", "s"), ("cpu", "CPU at the map", "s"),
                             ("cpu_idle", "CPU until idle", "s"), ("rss", "resident at the map", "kB"),
                             ("total_cpu", "CPU of the run (time)", "s"), ("peak", "peak resident (time)", "kB")):
        p, b, c = median(rows["program"], key), median(rows["bare"], key), median(rows["compare"], key)
        ratio = lambda v: f"{v / b:.2f}" if v is not None and b else "-"
        fmt = (lambda v: "-" if v is None else f"{v:.3f} {unit}") if unit == "s" else \
              (lambda v: "-" if v is None else f"{v / 1024:.1f} MB")
        print(f"  {label:24} {fmt(p):>10} {fmt(b):>12}   {ratio(p)}" +
              (f" {fmt(c):>10}   {ratio(c)}" if other else ""))
    # The two aims: complete within 1.5 times the bare window's map, the CPU until idle within
    # twice the bare window's.
    bare_map, bare_idle = median(rows["bare"], "main"), median(rows["bare"], "cpu_idle")
    for which in ("program", "compare") if other else ("program",):
        done, idle = median(rows[which], "done"), median(rows[which], "cpu_idle")
        if done is not None and idle is not None and bare_map and bare_idle:
            print(f"{which}: complete {done / bare_map:.2f}x the bare window's map (aim 1.5),"
                  f" CPU until idle {idle / bare_idle:.2f}x the bare window's (aim 2)")


if __name__ == "__main__":
    main()
