# Sourced by the scripts that render the game's clips: the DejaVu fonts and ffmpeg, both from
# Debian's packages, or a clear message of what is missing.
font_dir=/usr/share/fonts/truetype/dejavu
bold=$font_dir/DejaVuSans-Bold.ttf
regular=$font_dir/DejaVuSans.ttf
for f in "$bold" "$regular"; do
  [ -r "$f" ] || { echo "missing font $f (package fonts-dejavu-core)" >&2; exit 1; }
done
command -v ffmpeg >/dev/null || { echo "ffmpeg is missing (package ffmpeg)" >&2; exit 1; }
