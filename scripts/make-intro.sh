#!/usr/bin/env bash
# Renders the intro clip from the game's title frames: the name on a dark background, a red
# line drawn out beneath it, then the subtitle. Uses Debian's ffmpeg and the DejaVu fonts only.
#   scripts/make-intro.sh [output]     (default: assets/video/intro.mp4)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-assets/video/intro.mp4}
source scripts/video-tools.sh

width=640
height=360
seconds=3.5
background=0x0b0d12
red=0xd8241c

# Title and subtitle fade in: the title over the first 0.5 s, the subtitle from 1.4 s to 2 s.
title_alpha="min(1\,t/0.5)"
subtitle_alpha="min(1\,max(0\,(t-1.4)/0.6))"
# The red line, 440 by 6 pixels under the title, is drawn out from its middle between 0.4 s
# and 1.4 s: two strips of background colour over its halves slide apart.
line_x=$(( (width - 440) / 2 ))
line_y=$(( height / 2 ))
drawn="min(1,max(0,t-0.4))"

graph="[0]drawtext=fontfile=$bold:text='REDLINE GARAGE':fontsize=52:fontcolor=white"
graph+=":x=(w-text_w)/2:y=h/2-text_h-18:alpha='$title_alpha'[title];"
graph+="[title][1]overlay=x=$line_x:y=$line_y[line];"
graph+="[line][2]overlay=x='$line_x-220*$drawn':y=$line_y[left];"
graph+="[left][3]overlay=x='$line_x+220+220*$drawn':y=$line_y,"
graph+="drawtext=fontfile=$regular:text='six cars. one garage.'"
graph+=":fontsize=20:fontcolor=0xb8bcc8:x=(w-text_w)/2:y=h/2+30:alpha='$subtitle_alpha'"

mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=$background:s=${width}x${height}:r=25:d=$seconds" \
  -f lavfi -i "color=c=$red:s=440x6:r=25:d=$seconds" \
  -f lavfi -i "color=c=$background:s=220x6:r=25:d=$seconds" \
  -f lavfi -i "color=c=$background:s=220x6:r=25:d=$seconds" \
  -filter_complex "$graph" \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -tune animation \
  -an -movflags +faststart -metadata title="Redline Garage" "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
