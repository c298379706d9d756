#!/usr/bin/env bash
# Makes a small seed corpus for each picture format with ImageMagick (the variants the codec
# tests make, the program's own pictures and the regression files) and for the plant-list file
# reader (list_file: small list files and tests/lists/regressions/), and runs the fuzz targets for
# the given number of seconds each, at most <parallel> at a time (each on one core). Crashing
# inputs are left in <build>/artifacts/<format>/; copy them to tests/codecs/regressions/ and fix
# the decoder (list_file: to tests/lists/regressions/, and fix the reader). What each run found and its statistics are in <build>/fuzz_<format>.log.
#   bash fuzz/run_fuzzers.sh <fuzz build folder> [seconds, default 60] [parallel, default 5] [formats...]
set -euo pipefail

build=${1:?fuzz build folder}
seconds=${2:-60}
parallel=${3:-5}
shift $(($# < 3 ? $# : 3))
formats=("$@")
if [ ${#formats[@]} -eq 0 ]; then
  formats=(any png jpeg jpeg2000 tiff bmp tga list_file)
fi
source_root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$build/corpus
artifacts=$build/artifacts
mkdir -p "$corpus" "$artifacts"

# A 24 x 18 picture with a gradient, flat areas and a half-transparent corner.
seed_source=$corpus/source.png
convert -size 24x18 gradient:red-blue \( -size 12x9 xc:lime \) -geometry +12+0 -composite \
  \( -size 6x6 xc:'rgba(255,255,0,0.5)' \) -geometry +0+12 -composite +repage -depth 8 "png32:$seed_source"

# seed <format folder> <name> <convert options and output prefix...>
seed() {
  local folder=$corpus/$1 name=$2
  shift 2
  mkdir -p "$folder"
  local prefix=${*: -1}
  local options=("${@:1:$#-1}")
  convert "$seed_source" "${options[@]}" -strip "$prefix$folder/$name"
}

seed png rgba png32:
seed png palette png8:
seed png grey -type Grayscale -define png:color-type=0 -define png:bit-depth=4 png:
seed png grey-alpha -type GrayscaleAlpha -define png:color-type=4 png:
seed png deep -depth 16 png64:
seed png interlaced -interlace PNG png32:
seed jpeg baseline -quality 80 jpg:
seed jpeg progressive -interlace JPEG jpg:
seed jpeg grey -type Grayscale jpg:
seed jpeg cmyk -colorspace CMYK jpg:
seed jpeg full-chroma -sampling-factor 1x1 jpg:
seed jpeg2000 boxed -define jp2:number-resolutions=3 jp2:
seed jpeg2000 codestream -define jp2:number-resolutions=3 j2k:
seed jpeg2000 grey -type Grayscale j2k:
seed jpeg2000 lossy -quality 30 jp2:
seed tiff none -compress None tiff:
seed tiff lzw -compress LZW tiff:
seed tiff zip -compress Zip -define tiff:endian=msb tiff:
seed tiff tiled -define tiff:tile-geometry=16x16 tiff:
seed tiff palette -type Palette tiff:
seed tiff jpeg -compress JPEG tiff:
seed tiff grey -type Grayscale -compress Zip tiff:
seed bmp 24 -type TrueColor bmp3:
seed bmp 32 bmp:
seed bmp 8 -type Palette -compress None bmp3:
seed bmp rle8 -type Palette -compress RLE bmp3:
seed bmp 4 -colors 8 -type Palette -compress None bmp3:
seed bmp 1 -type Bilevel bmp3:
seed bmp 565 -type TrueColor -define bmp:subtype=RGB565 bmp:
seed bmp core -colors 8 -type Palette bmp2:
seed tga 24 -type TrueColor tga:
seed tga 32 tga:
seed tga rle -compress RLE tga:
seed tga mapped -type Palette tga:
seed tga mapped-rle -type Palette -compress RLE tga:
seed tga grey -type Grayscale -compress RLE tga:
seed tga 16 -type TrueColor -depth 5 tga:
cp "$source_root"/data/pictures/*.png "$corpus/png/"
for file in "$source_root"/tests/codecs/regressions/*-*; do
  name=$(basename "$file")
  case $name in
    *.bmp) cp "$file" "$corpus/bmp/" ;;
    *.tga) cp "$file" "$corpus/tga/" ;;
    *.png) cp "$file" "$corpus/png/" ;;
    *.jpg) cp "$file" "$corpus/jpeg/" ;;
    *.j2k | *.jp2) cp "$file" "$corpus/jpeg2000/" ;;
    *.tif | *.tiff) cp "$file" "$corpus/tiff/" ;;
  esac
done
mkdir -p "$corpus/any"
for format in png jpeg jpeg2000 tiff bmp tga; do
  for file in "$corpus/$format"/*; do
    cp "$file" "$corpus/any/$format-$(basename "$file")"
  done
done

# Plant-list files: the CSV form the export writes, a header with other separators and columns,
# a list of names alone, quoted fields over line breaks, and the encodings the reader knows.
mkdir -p "$corpus/list_file"
printf 'Name,Size,Qty,Location,Plan Ref,Lat,Lon,Ele,Notes,Cost\r\nAcer griseum,"2 m",3,"North bed",12,"51.500000","-0.120000","35.000000","Peeling ""bark""","12.50"\r\n' \
  >"$corpus/list_file/csv"
printf 'Name;Qty;;Notes\nZinnia elegans;7;x;"two\nlines"\n;;\n"Rosa, ""Peace""";1,5\n' >"$corpus/list_file/semicolon"
printf 'Name\tCost\tLat\nTilia cordata\t3,25\t52.1\n' >"$corpus/list_file/tab"
printf 'Acer palmatum\n\nx Fatshedera lizei\n  Betula pendula  \n' >"$corpus/list_file/names"
printf '\xef\xbb\xbfName,Qty\nCaf\xc3\xa9 rose,2\n' >"$corpus/list_file/utf8-mark"
printf '\xff\xfeN\0a\0m\0e\0\n\0A\0\n\0' >"$corpus/list_file/utf16"
printf 'Name,Notes\nCaf\xe9,\x93quoted\x94\n' >"$corpus/list_file/cp1252"
for file in "$source_root"/tests/lists/regressions/*; do
  [ -f "$file" ] && cp "$file" "$corpus/list_file/"
done

# run <format>: one target's run, its output in its log and its length in seconds beside it.
run() {
  local format=$1 started=$SECONDS result=0
  mkdir -p "$artifacts/$format" "$build/found/$format"
  "$build/fuzz_$format" "$build/found/$format" "$corpus/$format" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1200 -max_len=65536 \
    -artifact_prefix="$artifacts/$format/" -print_final_stats=1 >"$build/fuzz_$format.log" 2>&1 || result=$?
  echo $((SECONDS - started)) >"$build/fuzz_$format.seconds"
  return $result
}

status=0
running=0
for format in "${formats[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run "$format" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for format in "${formats[@]}"; do
  log=$build/fuzz_$format.log
  echo "== $format: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs" \
       "in $(cat "$build/fuzz_$format.seconds") s," \
       "$(ls "$artifacts/$format" | wc -l) artifacts"
done
exit $status
