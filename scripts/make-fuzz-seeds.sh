#!/usr/bin/env bash
# Makes the seed inputs of the video and picture fuzz targets with the ffmpeg
# command and exiftool: tiny files (a few frames of 32 x 24 pixels), one per
# container, raw stream and picture kind the program opens.
# scripts/make-fuzz-seeds.sh writes them into fuzz/corpus/video and
# fuzz/corpus/picture.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
video=$here/fuzz/corpus/video
picture=$here/fuzz/corpus/picture
mkdir -p "$video" "$picture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }
# A bar crossing the picture: frame n differs from frame n - 1.
bars() {
  local size=$1 frames=$2
  echo -f lavfi -i "color=c=black:s=$size:r=25" \
    -vf "format=yuv420p,geq=lum='if(between(X,2*N,2*N+3),235,16)':cb=128:cr=128" \
    -frames:v "$frames"
}
# Encoder settings that keep the files small: no encoder notes in the stream.
x264=(-c:v libx264 -preset ultrafast -bf 1 -g 3 -x264-params info=0)

ff $(bars 32x24 5) -c:v mpeg4 -bf 1 -g 3 "$video/mpeg4.avi"
ff $(bars 32x24 5) "${x264[@]}" -movflags +faststart "$video/h264.mp4"
ff $(bars 32x24 5) "${x264[@]}" -f h264 "$video/raw.h264"
ff $(bars 32x24 4) -c:v mpeg1video -bf 1 -g 3 -f mpeg "$video/mpeg1.mpg"
ff $(bars 32x24 4) -c:v mpeg4 -g 3 -f matroska "$video/mpeg4.mkv"
# Transport streams joined end to end: the clock starts again halfway.
ff $(bars 32x24 3) -c:v mpeg2video -g 3 -f mpegts "$work/part.ts"
cat "$work/part.ts" "$work/part.ts" >"$video/joined.ts"
# A webcam's MJPEG whose picture size changes after three frames.
ff $(bars 32x24 3) -c:v mjpeg -q:v 20 -f mjpeg "$work/small.mjpeg"
ff $(bars 48x32 2) -c:v mjpeg -q:v 20 -f mjpeg "$work/large.mjpeg"
cat "$work/small.mjpeg" "$work/large.mjpeg" >"$work/both.mjpeg"
ff -f mjpeg -framerate 25 -i "$work/both.mjpeg" -c:v copy "$video/resized.avi"

ff $(bars 16x12 1) "$picture/bar.png"
ff $(bars 16x12 1) "$picture/bar.bmp"
ff $(bars 16x12 1) "$picture/bar.gif"
ff $(bars 16x12 1) -q:v 10 "$work/bar.jpg"
# A phone's photo turned a quarter by its EXIF orientation.
exiftool -q -overwrite_original -Orientation#=6 -o "$picture/turned.jpg" "$work/bar.jpg"
ls -l "$video" "$picture"
