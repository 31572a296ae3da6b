#!/usr/bin/env python3
"""Writes the small generated clips of content/audio/ (16-bit mono PCM WAV).

The clips are tones and short tunes made here, so the content holds no recorded sound.
Run from anywhere; the output is the same on every run.
"""
import math
import struct
import wave
from pathlib import Path

RATE = 11025
OUT = Path(__file__).resolve().parent.parent / "content" / "audio"


def tone(freq, seconds, volume=0.5, fade=0.01):
    frames = round(seconds * RATE)
    ramp = max(1, round(fade * RATE))
    out = []
    for i in range(frames):
        env = min(1.0, i / ramp, (frames - 1 - i) / ramp) if frames > 1 else 1.0
        out.append(volume * max(0.0, env) * math.sin(2 * math.pi * freq * i / RATE))
    return out


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))


def tune(notes, step):
    out = []
    for freq in notes:
        out += tone(freq, step, 0.3, 0.02)
    return out


CLIPS = {
    "click": tone(1200, 0.05, 0.6, 0.005),
    "hover": tone(800, 0.04, 0.4, 0.005),
    "invalid": tone(180, 0.15, 0.5),
    "type": tone(2400, 0.03, 0.3, 0.003),
    "Tolvane story": tune([262, 330, 392, 330, 294, 349, 440, 349], 0.25),
    "BookMark_touch": tone(600, 0.04, 0.3, 0.005),
    "ButtonInvalid": tone(150, 0.12, 0.5),
    "achievement": tune([523, 659, 784, 1047], 0.1),
    "enterPrompt": tone(900, 0.08, 0.4),
    "cancelPrompt": tone(500, 0.08, 0.4),
    "copter": tune([90, 110] * 8, 0.1),
}

if __name__ == "__main__":
    for name, samples in CLIPS.items():
        write(name, samples)
        print(f"{name}.wav: {len(samples) / RATE:.3f} s")
