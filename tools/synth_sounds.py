#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/audio as 16-bit mono WAV files.

The output is deterministic (its own noise generator, fixed parameters), so the committed files can be
checked against a fresh run:

    tools/synth_sounds.py                 write assets/audio/*.wav
    tools/synth_sounds.py --check         exit 1 when a committed file differs from what this makes
    tools/synth_sounds.py --out DIR       write somewhere else
"""

import argparse
import io
import math
import pathlib
import sys
import wave

RATE = 22050


class Noise:
    """xorshift32: the same white noise on every machine and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0  # -1 .. 1


def fade_edges(samples, fade_in=0.002, fade_out=0.015):
    """Short ramps at both ends, so a clip never starts or stops with a click."""
    n = len(samples)
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def lowpass(samples, cutoff):
    """One-pole low-pass filter."""
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def band_snap(frequency, seed, decay):
    """A short bright pluck: a plucked string (Karplus-Strong) with a click of noise at the start."""
    n = int(0.14 * RATE)
    noise = Noise(seed)
    period = int(round(RATE / frequency))
    line = [noise.next() for _ in range(period)]
    out = []
    for i in range(n):
        j = i % period
        s = line[j]
        line[j] = decay * 0.5 * (s + line[(j + 1) % period])
        out.append(s)
    click = int(0.004 * RATE)
    for i in range(click):
        out[i] += 0.6 * noise.next() * (1.0 - i / click)
    return normalise(fade_edges(out, fade_out=0.03), 0.8)


def sponge_drop():
    """A soft thud: a low falling tone with a puff of dull noise."""
    n = int(0.26 * RATE)
    noise = Noise(7)
    puff = lowpass([noise.next() for _ in range(n)], 400.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2.0 * math.pi * (55.0 + 70.0 * math.exp(-t / 0.03)) / RATE
        body = math.sin(phase) * math.exp(-t / 0.07)
        out.append(body + 1.5 * puff[i] * math.exp(-t / 0.025))
    return normalise(fade_edges(out, fade_in=0.004), 0.7)


def sponge_jump():
    """A quick rising boing: a tone sweeping up with the wobble of a spring."""
    n = int(0.3 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        sweep = 220.0 * (700.0 / 220.0) ** (t / 0.3)
        wobble = 1.0 + 0.06 * math.sin(2.0 * math.pi * 18.0 * t)
        phase += 2.0 * math.pi * sweep * wobble / RATE
        envelope = min(1.0, t / 0.008) * (1.0 - t / 0.3) ** 1.5
        out.append(envelope * (math.sin(phase) + 0.3 * math.sin(2.0 * phase)))
    return normalise(fade_edges(out), 0.7)


def stamp():
    """A dull thump: a deep falling tone, a wooden knock and a short body resonance."""
    n = int(0.32 * RATE)
    noise = Noise(11)
    knock = lowpass([noise.next() for _ in range(n)], 900.0)
    out, phase, body = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        phase += 2.0 * math.pi * (45.0 + 90.0 * math.exp(-t / 0.02)) / RATE
        body += 2.0 * math.pi * 120.0 / RATE
        s = math.sin(phase) * math.exp(-t / 0.09)
        s += 0.35 * math.sin(body) * math.exp(-t / 0.04)
        s += 2.0 * knock[i] * math.exp(-t / 0.012)
        out.append(s)
    return normalise(fade_edges(out, fade_in=0.001), 0.8)


CLIPS = {
    "band_snap_1": lambda: band_snap(660.0, 101, 0.995),
    "band_snap_2": lambda: band_snap(740.0, 202, 0.994),
    "band_snap_3": lambda: band_snap(830.0, 303, 0.993),
    "band_snap_4": lambda: band_snap(990.0, 404, 0.992),
    "sponge_drop": sponge_drop,
    "sponge_jump": sponge_jump,
    "stamp": stamp,
}


def wav_bytes(samples):
    frames = bytearray()
    for s in samples:
        v = max(-32768, min(32767, int(round(s * 32767.0))))
        frames += v.to_bytes(2, "little", signed=True)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return buffer.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "audio")
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing")
    args = parser.parse_args()
    stale = []
    for name, make in CLIPS.items():
        data = wav_bytes(make())
        path = args.out / (name + ".wav")
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(str(path))
        else:
            args.out.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            print(f"{path}: {(len(data) - 44) // 2} samples at {RATE} Hz")
    if stale:
        print("differs from a fresh synthesis: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
