#!/usr/bin/env bash
# Synthesises the game's sound effects with sox into assets/sounds/ (16-bit mono WAV, 44.1 kHz).
# The shipped files came from this script; run it again after changing a recipe.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/assets/sounds"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
format=(-r 44100 -c 1 -b 16)

# A hop: a short soft pop rising in pitch.
sox -n "${format[@]}" "$out/hop.wav" synth 0.09 sine 520-820 fade q 0.005 0.09 0.06 gain -6
# A jump cube: a longer sweep up with a little vibrato.
sox -n "${format[@]}" "$out/jump.wav" synth 0.28 sine 380-1250 tremolo 18 40 fade q 0.01 0.28 0.12 gain -6
# A coin: two bright notes, the second ringing out.
sox -n "${format[@]}" "$tmp/c1.wav" synth 0.07 square 988 gain -14 fade q 0.002 0.07 0.01
sox -n "${format[@]}" "$tmp/c2.wav" synth 0.24 square 1319 gain -14 fade q 0.002 0.24 0.2
sox "$tmp/c1.wav" "$tmp/c2.wav" "$out/coin.wav"
# A win: a rising major arpeggio ending on a held chord.
notes=(523.25 659.25 783.99)
parts=()
for i in "${!notes[@]}"; do
  sox -n "${format[@]}" "$tmp/w$i.wav" synth 0.11 triangle "${notes[$i]}" fade q 0.005 0.11 0.03 gain -6
  parts+=("$tmp/w$i.wav")
done
sox -n "${format[@]}" "$tmp/chord.wav" synth 0.6 triangle 523.25 triangle 659.25 triangle 1046.5 \
  fade q 0.005 0.6 0.45 gain -8
sox "${parts[@]}" "$tmp/chord.wav" "$out/win.wav"
# A loss: a falling, buzzing slide.
sox -n "${format[@]}" "$out/lose.wav" synth 0.55 sawtooth 440-110 gain -10 lowpass 1800 fade q 0.01 0.55 0.3
echo "Sounds written to $out"
