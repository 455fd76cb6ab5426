#!/usr/bin/env python3
"""Writes the launcher's start chime, Intro2.wav: two bell-like notes (a fifth apart) that ring
out in about a second and a half; 22,050 samples a second, mono, 16 bits."""
import math
import struct
import sys
import wave

TAXA = 22050
DURACAO = 1.6
# (start in seconds, fundamental in Hz): E5, then B5.
NOTAS = [(0.0, 659.26), (0.22, 987.77)]
# Partials of a small bell: (ratio to the fundamental, amplitude, decay per second).
PARCIAIS = [(1.0, 1.0, 3.2), (2.0, 0.45, 4.5), (2.76, 0.25, 6.0), (5.4, 0.08, 9.0)]


def amostra(t):
    soma = 0.0
    for inicio, f in NOTAS:
        dt = t - inicio
        if dt < 0:
            continue
        ataque = min(1.0, dt / 0.004)
        for razao, amp, queda in PARCIAIS:
            soma += ataque * amp * math.exp(-queda * dt) * math.sin(2 * math.pi * f * razao * dt)
    # The last 50 ms fade to silence, so the sound ends without a click.
    fim = min(1.0, (DURACAO - t) / 0.05)
    return soma * fim


def main(destino):
    n = int(TAXA * DURACAO)
    valores = [amostra(i / TAXA) for i in range(n)]
    pico = max(abs(v) for v in valores)
    escala = 0.6 * 32767 / pico
    with wave.open(destino, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(TAXA)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * escala))) for v in valores))


if __name__ == "__main__":
    main(sys.argv[1])
