#!/usr/bin/env python3
"""Writes the eleven key sounds into resources/ as 16-bit mono PCM WAV data.

The files keep the .snd names the program looks up; their content is plain WAV
so that every platform's decoder reads them. Each sound is synthesised here from
tones and seeded noise, so running the script again gives the same bytes.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def tone(freq_start, freq_end, seconds, decay, volume=0.6, harmonics=(1.0,)):
    """A sine sweep with optional overtones and an exponential decay."""
    count = int(RATE * seconds)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / RATE
        freq = freq_start + (freq_end - freq_start) * (i / max(count - 1, 1))
        phase += 2 * math.pi * freq / RATE
        sample = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics))
        sample /= sum(harmonics)
        out.append(volume * sample * math.exp(-t * decay))
    return out


def noise(seconds, decay, volume=0.5, seed=1, smooth=0.0):
    """Seeded white noise, optionally low-passed, with an exponential decay."""
    rng = random.Random(seed)
    count = int(RATE * seconds)
    out = []
    last = 0.0
    for i in range(count):
        value = rng.uniform(-1.0, 1.0)
        last = smooth * last + (1.0 - smooth) * value
        out.append(volume * last * math.exp(-(i / RATE) * decay))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def fade_out(samples, seconds=0.004):
    """Ends every sound at zero so that playback stops without a click."""
    n = min(len(samples), int(RATE * seconds))
    for i in range(n):
        samples[len(samples) - n + i] *= 1.0 - (i + 1) / n
    return samples


SOUNDS = {
    "Basso.snd": lambda: tone(98, 92, 0.32, 9, 0.7, (1.0, 0.5, 0.25)),
    "Boop.snd": lambda: tone(620, 340, 0.12, 14, 0.6),
    "Click.snd": lambda: noise(0.012, 400, 0.7, seed=2),
    "Clickclack.snd": lambda: noise(0.012, 380, 0.7, seed=3)
    + silence(0.05)
    + noise(0.016, 300, 0.6, seed=4, smooth=0.5),
    "Kachick.snd": lambda: mix(noise(0.03, 120, 0.5, seed=5, smooth=0.7), tone(180, 120, 0.03, 90, 0.4))
    + silence(0.03)
    + noise(0.01, 500, 0.7, seed=6),
    "Keybrd.snd": lambda: mix(noise(0.025, 180, 0.5, seed=7, smooth=0.6), tone(240, 200, 0.025, 120, 0.3)),
    "Pop.snd": lambda: tone(900, 220, 0.045, 60, 0.7),
    "Thump.snd": lambda: mix(tone(72, 55, 0.09, 40, 0.8), noise(0.02, 200, 0.2, seed=8, smooth=0.9)),
    "Tick.snd": lambda: tone(3200, 3000, 0.008, 500, 0.6),
    "Type.snd": lambda: mix(noise(0.035, 110, 0.55, seed=9, smooth=0.3), tone(150, 110, 0.035, 90, 0.35)),
    "Typetty.snd": lambda: mix(noise(0.03, 130, 0.5, seed=10, smooth=0.3), tone(130, 100, 0.03, 100, 0.3))
    + silence(0.02)
    + mix(noise(0.03, 130, 0.45, seed=11, smooth=0.4), tone(1700, 1700, 0.08, 45, 0.2)),
}


def write(path, samples):
    samples = fade_out(list(samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write(os.path.join(folder, name), make())


if __name__ == "__main__":
    main()
