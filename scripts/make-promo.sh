#!/usr/bin/env bash
# Renders the game's promotional clip, the rewarded advert of the desktop game: three title
# cards over a dusk gradient ("SIX CARS." with the catalogue's names running past, "ONE
# GARAGE.", the game's name) while a red car drives across the foot of the frame. Uses
# Debian's ffmpeg and the DejaVu fonts only.
#   scripts/make-promo.sh [output]     (default: assets/video/promo.mp4)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-assets/video/promo.mp4}
source scripts/video-tools.sh

width=640
height=360
seconds=8
card=2.7  # seconds each title card shows
red=0xd8241c
names='4Door Sport   •   Sport SUV   •   Track SUV   •   Big Nose   •   Super Sport   •   Mega Sport'

# The fade of title card n (0, 1, 2): in over 0.3 s, out over the last 0.3 s of its time.
fade() {
  local from to
  from=$(echo "$1 * $card" | bc -l)
  to=$(echo "($1 + 1) * $card" | bc -l)
  echo "if(between(t\,$from\,$to)\,min(1\,min((t-$from)/0.3\,($to-t)/0.3))\,0)"
}

title() {  # text, size, y, card
  echo "drawtext=fontfile=$bold:text='$1':fontsize=$2:fontcolor=white:x=(w-text_w)/2:y=$3:alpha='$(fade "$4")'"
}
subtitle() {
  echo "drawtext=fontfile=$regular:text='$1':fontsize=$2:fontcolor=0xc8ccd8:x=(w-text_w)/2:y=$3:alpha='$(fade "$4")'"
}

# The car, each of its parts a block of colour laid over the picture at its place on the car
# (body, cabin, window, wheels, headlamp), driving from off the left edge to off the right.
car_x="-260+t*(${width}+300)/${seconds}"
parts=("200x34:$red:0:26" "104x30:$red:46:0" "80x20:0x1b2430:58:6" "36x24:0x111111:26:50"
       "36x24:0x111111:138:50" "8x10:0xffe9a8:196:34")
car_inputs=()
for part in "${parts[@]}"; do
  IFS=: read -r size colour _ _ <<<"$part"
  car_inputs+=(-f lavfi -i "color=c=$colour:s=$size:r=25:d=$seconds")
done

# Dusk: deep blue at the top to plum at the road.
sky="geq=r='16+90*Y/H':g='26+16*Y/H':b='58+16*Y/H'"

graph="[0]$(title 'SIX CARS.' 64 96 0),"
graph+="drawtext=fontfile=$regular:text='$names':fontsize=22:fontcolor=0xffd27a"
graph+=":x=w-t*140:y=186:alpha='$(fade 0)',"
graph+="$(title 'ONE GARAGE.' 64 96 1),"
graph+="$(subtitle 'Tune it. Paint it. Race it.' 26 186 1),"
graph+="$(title 'REDLINE GARAGE' 56 90 2),"
graph+="$(subtitle 'Play free. New rewards every day.' 24 176 2),"
graph+="drawbox=x=0:y=330:w=$width:h=30:color=0x22252b:t=fill,"
graph+="drawbox=x=0:y=343:w=$width:h=3:color=0x5a5f6a:t=fill[p0]"
for i in "${!parts[@]}"; do
  IFS=: read -r _ _ dx dy <<<"${parts[$i]}"
  graph+=";[p$i][$((i + 1))]overlay=x='$car_x+$dx':y=$((256 + dy))[p$((i + 1))]"
done
graph+=";[p${#parts[@]}]null"

mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=black:s=${width}x${height}:r=25:d=$seconds,format=gbrp,$sky" \
  "${car_inputs[@]}" \
  -filter_complex "$graph" \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -tune animation \
  -an -movflags +faststart -metadata title="Redline Garage" -t "$seconds" "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
