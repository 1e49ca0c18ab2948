#!/usr/bin/env bash
# Renders the intro clip from the game's title frames: the name on a dark background, a red
# line drawn out beneath it, then the subtitle. Uses Debian's ffmpeg and the DejaVu fonts only.
#   scripts/make-intro.sh [output]     (default: assets/video/intro.mp4)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-assets/video/intro.mp4}
font_dir=/usr/share/fonts/truetype/dejavu
bold=$font_dir/DejaVuSans-Bold.ttf
regular=$font_dir/DejaVuSans.ttf
for f in "$bold" "$regular"; do
  [ -r "$f" ] || { echo "missing font $f (package fonts-dejavu-core)" >&2; exit 1; }
done
command -v ffmpeg >/dev/null || { echo "ffmpeg is missing (package ffmpeg)" >&2; exit 1; }

width=640
height=360
seconds=3.5
background=0x0b0d12
red=0xd8241c

# The red line grows from the middle to 440 pixels between 0.4 s and 1.4 s.
line_width="min(440\,max(0\,(t-0.4)*440))"
# Title and subtitle fade in: the title over the first 0.5 s, the subtitle from 1.4 s to 2 s.
title_alpha="min(1\,t/0.5)"
subtitle_alpha="min(1\,max(0\,(t-1.4)/0.6))"

filters="drawtext=fontfile=$bold:text='REDLINE GARAGE':fontsize=52:fontcolor=white"
filters+=":x=(w-text_w)/2:y=h/2-text_h-18:alpha='$title_alpha'"
filters+=",drawbox=x=(iw-$line_width)/2:y=ih/2:w=$line_width:h=6:color=$red:t=fill"
filters+=",drawtext=fontfile=$regular:text='six cars. one garage.'"
filters+=":fontsize=20:fontcolor=0xb8bcc8:x=(w-text_w)/2:y=h/2+30:alpha='$subtitle_alpha'"

mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=$background:s=${width}x${height}:r=25:d=$seconds" \
  -vf "$filters" \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -tune animation \
  -an -movflags +faststart -metadata title="Redline Garage" "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
