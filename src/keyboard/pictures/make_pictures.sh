#!/usr/bin/env bash
# Draws Keyvella's own pictures with ImageMagick: the notification-area icon, the refresh icon
# and the two icon strips (normal face left, face under the mouse right). The PNG files are
# committed; run this again only to change the artwork.
set -euo pipefail
cd "$(dirname "$0")"

icon() {
  local file=$1 size=$2
  shift 2
  convert -size "$size" xc:none "$@" -define png:color-type=6 "PNG32:$file"
}

# A keyboard with a few keys, 32 x 32, for the notification area.
icon tray_icon.png 32x32 -fill '#f4f4f4' -stroke '#404040' -strokewidth 2 -draw 'roundrectangle 1,7 30,25 3,3' \
  -fill '#2a62b0' -stroke none \
  -draw 'rectangle 5,11 8,14' -draw 'rectangle 11,11 14,14' -draw 'rectangle 17,11 20,14' -draw 'rectangle 23,11 26,14' \
  -draw 'rectangle 8,18 23,21'
# Two arrows in a circle, 15 x 12.
icon refresh.png 15x12 -fill none -stroke '#2f8f2f' -strokewidth 2 -draw 'arc 2,1 12,11 200,520' \
  -fill '#2f8f2f' -stroke none -draw 'polygon 9,0 14,3 9,6'
# Key-set icon: a small keyboard; the hot face is blue.
icon keyset_strip.png 32x16 \
  -fill '#e8e8e8' -stroke '#505050' -draw 'roundrectangle 0,3 15,12 2,2' \
  -fill '#505050' -stroke none -draw 'rectangle 2,5 3,6' -draw 'rectangle 5,5 6,6' -draw 'rectangle 8,5 9,6' -draw 'rectangle 11,5 12,6' -draw 'rectangle 4,9 11,10' \
  -fill '#d6e6fa' -stroke '#2a62b0' -draw 'roundrectangle 16,3 31,12 2,2' \
  -fill '#2a62b0' -stroke none -draw 'rectangle 18,5 19,6' -draw 'rectangle 21,5 22,6' -draw 'rectangle 24,5 25,6' -draw 'rectangle 27,5 28,6' -draw 'rectangle 20,9 27,10'
# Help icon: a question mark in a circle; the hot face is lighter.
icon help_strip.png 32x16 \
  -fill '#808080' -stroke '#505050' -draw 'circle 7.5,7.5 7.5,0.5' \
  -fill '#2a62b0' -stroke '#163a6e' -draw 'circle 23.5,7.5 23.5,0.5' \
  -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 11 -draw "text 4,12 '?'" -draw "text 20,12 '?'"
