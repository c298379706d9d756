#!/usr/bin/env bash
# Draws the program's built-in pictures (icons, faces, splash picture and logo) with ImageMagick
# into data/pictures/. The pictures are committed; run this again only to change the artwork.
set -euo pipefail
out=$(cd "$(dirname "$0")/../.." && pwd)/data/pictures
mkdir -p "$out"
cd "$out"

# icon <file> <width>x<height> <draw commands...>: a transparent RGBA PNG.
icon() {
  local file=$1 size=$2
  shift 2
  convert -size "$size" xc:none "$@" -define png:color-type=6 "PNG32:$file"
}

# Arrow heads and bars for the navigation icons (16 x 16).
icon nav_first.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'rectangle 3,3 4,12' -draw 'polygon 13,3 13,12 6,7.5'
icon nav_previous.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'polygon 11,3 11,12 4,7.5'
icon nav_next.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'polygon 4,3 4,12 11,7.5'
icon nav_last.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'polygon 2,3 2,12 9,7.5' -draw 'rectangle 11,3 12,12'
icon run_back.png 16x16 -fill '#2f8f2f' -stroke '#1b5e1b' -draw 'polygon 8,3 8,12 1,7.5' -draw 'polygon 15,3 15,12 8,7.5'
icon run_forward.png 16x16 -fill '#2f8f2f' -stroke '#1b5e1b' -draw 'polygon 0,3 0,12 7,7.5' -draw 'polygon 7,3 7,12 14,7.5'
icon history_back.png 16x16 -fill none -stroke '#2a62b0' -strokewidth 2 -draw 'arc 3,4 14,14 180,360' \
  -fill '#2a62b0' -stroke none -draw 'polygon 0,9 7,9 3.5,4'
icon history_forward.png 16x16 -fill none -stroke '#2a62b0' -strokewidth 2 -draw 'arc 1,4 12,14 180,360' \
  -fill '#2a62b0' -stroke none -draw 'polygon 15,9 8,9 11.5,4'

# Commands.
icon add.png 16x16 -fill '#3aa53a' -stroke '#1f6e1f' -draw 'rectangle 6,2 9,13' -draw 'rectangle 2,6 13,9'
icon delete.png 16x16 -stroke '#c02020' -strokewidth 3 -draw 'line 3,3 12,12' -draw 'line 12,3 3,12'
icon edit.png 16x16 -fill '#f0c030' -stroke '#7a5a10' -draw 'polygon 11,1 14,4 5,13 2,10' \
  -fill '#404040' -draw 'polygon 2,10 5,13 1,14'
icon references.png 32x16 \
  -fill '#f4f0d8' -stroke '#5a4a20' -draw 'rectangle 3,2 12,13' -fill '#3aa53a' -stroke none -draw 'rectangle 5,4 10,5' -draw 'rectangle 5,7 10,8' -draw 'rectangle 5,10 8,11' \
  -fill '#eeeeee' -stroke '#a0a0a0' -draw 'rectangle 19,2 28,13' -fill '#c8c8c8' -stroke none -draw 'rectangle 21,4 26,5' -draw 'rectangle 21,7 26,8'
icon help.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'circle 7.5,7.5 7.5,0.5' \
  -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 11 -gravity center -annotate +0+0 '?'
icon list.png 16x16 -fill white -stroke '#606060' -draw 'rectangle 2,1 13,14' \
  -fill '#3aa53a' -stroke none -draw 'rectangle 4,4 5,5' -draw 'rectangle 4,7 5,8' -draw 'rectangle 4,10 5,11' \
  -fill '#404040' -draw 'rectangle 7,4 11,4' -draw 'rectangle 7,7 11,7' -draw 'rectangle 7,10 11,10'
icon pictures.png 16x16 -fill '#9fd0f0' -stroke '#404040' -draw 'rectangle 1,2 14,13' \
  -fill '#3aa53a' -stroke none -draw 'polygon 2,12 6,6 9,10 11,8 13,12' -fill '#f0d020' -draw 'circle 11,5 12,6'
icon save.png 16x16 -fill '#2a62b0' -stroke '#163a6e' -draw 'rectangle 1,1 14,14' \
  -fill white -stroke none -draw 'rectangle 4,2 11,6' -fill '#d0d0d0' -draw 'rectangle 4,9 11,14' -fill '#2a62b0' -draw 'rectangle 9,3 10,5'
icon slideshow.png 18x16 -fill white -stroke '#404040' -draw 'rectangle 1,1 16,11' -draw 'line 8,12 5,15' -draw 'line 9,12 12,15' \
  -fill '#3aa53a' -stroke none -draw 'polygon 7,3 7,9 12,6'
icon keyvella.png 16x16 -fill '#d8d8d8' -stroke '#505050' -draw 'roundrectangle 0,4 15,13 2,2' \
  -fill '#505050' -stroke none -draw 'rectangle 2,6 3,7' -draw 'rectangle 5,6 6,7' -draw 'rectangle 8,6 9,7' -draw 'rectangle 11,6 12,7' -draw 'rectangle 4,10 11,11'
icon options.png 16x16 -fill '#808080' -stroke '#404040' -draw 'circle 7.5,7.5 7.5,1.5' \
  -fill '#808080' -stroke none -draw 'rectangle 6,0 9,15' -draw 'rectangle 0,6 15,9' -fill white -stroke '#404040' -draw 'circle 7.5,7.5 7.5,5'
icon find.png 16x16 -fill '#d8ecff' -stroke '#303030' -strokewidth 2 -draw 'circle 6,6 6,1.5' -strokewidth 3 -draw 'line 9.5,9.5 14,14'
icon add_to_list.png 16x16 -fill white -stroke '#606060' -draw 'rectangle 1,1 10,14' \
  -fill '#404040' -stroke none -draw 'rectangle 3,4 8,4' -draw 'rectangle 3,7 8,7' \
  -fill '#3aa53a' -stroke '#1f6e1f' -draw 'rectangle 10,7 12,15' -draw 'rectangle 7,10 15,12'
icon colour_button.png 14x14 -fill '#e03030' -stroke none -draw 'rectangle 1,1 6,6' -fill '#30b030' -draw 'rectangle 7,1 12,6' \
  -fill '#3060e0' -draw 'rectangle 1,7 6,12' -fill '#f0d020' -draw 'rectangle 7,7 12,12' -fill none -stroke '#404040' -draw 'rectangle 0,0 13,13'
icon close_icons.png 28x14 \
  -fill '#d04040' -stroke '#902020' -draw 'rectangle 0,0 13,13' -stroke white -strokewidth 2 -draw 'line 4,4 9,9' -draw 'line 9,4 4,9' \
  -stroke '#606060' -strokewidth 2 -draw 'line 18,4 23,9' -draw 'line 23,4 18,9'
icon stop_play.png 48x24 -fill '#c02020' -stroke '#701010' -draw 'rectangle 6,6 17,17' \
  -fill '#2f8f2f' -stroke '#1b5e1b' -draw 'polygon 31,5 31,18 42,11.5'

# Characteristics on the plant page (24 x 24) and the level mark (20 x 20).
icon char_poisonous.png 24x24 -fill '#7a2a9a' -stroke '#4a1060' -draw 'circle 12,10 12,3' -draw 'rectangle 8,14 16,20' \
  -fill white -stroke none -draw 'circle 9,10 9,12' -draw 'circle 15,10 15,12' -draw 'rectangle 10,17 10,20' -draw 'rectangle 13,17 13,20'
icon char_scented.png 24x24 -fill '#f080b0' -stroke '#a04070' -draw 'circle 8,16 8,12' -draw 'circle 14,16 14,12' -draw 'circle 11,12 11,8' \
  -fill none -stroke '#808080' -strokewidth 1.5 -draw 'bezier 16,8 19,5 15,3 18,0' -draw 'bezier 20,10 23,7 19,5 22,2'
icon char_spiny.png 24x24 -fill '#5a7a2a' -stroke '#2e4a10' -draw 'rectangle 3,10 20,13' \
  -draw 'polygon 5,10 7,3 9,10' -draw 'polygon 12,10 14,3 16,10' -draw 'polygon 8,13 10,21 12,13' -draw 'polygon 15,13 17,21 19,13'
icon char_edible.png 24x24 -fill '#d03020' -stroke '#801810' -draw 'circle 12,14 12,6' \
  -fill '#5a3a10' -stroke none -draw 'rectangle 11,2 12,7' -fill '#3aa53a' -draw 'ellipse 16,4 3,2 0,360'
icon char_invasive.png 24x24 -fill '#3aa53a' -stroke '#1f6e1f' -draw 'circle 12,12 12,8' \
  -stroke '#c06010' -strokewidth 2 -draw 'line 12,4 12,0' -draw 'line 12,20 12,23' -draw 'line 4,12 0,12' -draw 'line 20,12 23,12' \
  -draw 'line 6,6 3,3' -draw 'line 18,18 21,21' -draw 'line 18,6 21,3' -draw 'line 6,18 3,21'
icon char_medicinal.png 24x24 -fill white -stroke '#a0a0a0' -draw 'roundrectangle 1,1 22,22 4,4' \
  -fill '#d02020' -stroke none -draw 'rectangle 9,4 14,19' -draw 'rectangle 4,9 19,14'
icon level.png 20x20 -fill '#3aa53a' -stroke '#1f6e1f' -draw 'ellipse 10,10 4,8 0,360' -stroke '#1f6e1f' -draw 'line 10,3 10,18'

# Tab icons: the plant page and the data view with a palette, select plants with alpha.
convert -size 16x16 xc:'#f0f0f0' -fill '#3aa53a' -stroke '#1f6e1f' -draw 'ellipse 8,7 4,6 0,360' -draw 'line 8,10 8,15' \
  -transparent '#f0f0f0' PNG8:tab_plant_page.png
convert -size 16x16 xc:'#f0f0f0' -fill white -stroke '#505050' -draw 'rectangle 1,2 14,13' -draw 'line 1,6 14,6' -draw 'line 1,10 14,10' -draw 'line 6,2 6,13' \
  -transparent '#f0f0f0' PNG8:tab_data_view.png
icon tab_select.png 16x16 -fill '#f0c030' -stroke '#7a5a10' -draw 'polygon 1,2 14,2 9,8 9,14 6,12 6,8'

# Lookup maintenance icons (16 x 16).
icon lookup_origin.png 16x16 -fill '#9fd0f0' -stroke '#2a62b0' -draw 'circle 7.5,7.5 7.5,1' -fill '#3aa53a' -stroke none -draw 'polygon 4,4 8,3 9,7 5,9' -draw 'polygon 9,9 12,8 11,12'
icon lookup_families.png 16x16 -stroke '#5a3a10' -strokewidth 2 -draw 'line 8,15 8,6' -draw 'line 8,9 3,4' -draw 'line 8,8 13,3' \
  -fill '#3aa53a' -stroke none -draw 'circle 3,4 3,2' -draw 'circle 13,3 13,1' -draw 'circle 8,5 8,3'
icon lookup_colour.png 16x16 -fill '#f0e0c0' -stroke '#806040' -draw 'ellipse 8,8 7,6 0,360' \
  -fill '#e03030' -stroke none -draw 'circle 5,6 5,4.5' -fill '#3060e0' -draw 'circle 9,5 9,3.5' -fill '#30b030' -draw 'circle 11,9 11,7.5'
icon lookup_habit.png 16x16 -fill '#3aa53a' -stroke '#1f6e1f' -draw 'polygon 8,1 14,12 2,12' -fill '#5a3a10' -stroke none -draw 'rectangle 7,12 8,15'
icon lookup_leaf.png 16x16 -fill '#3aa53a' -stroke '#1f6e1f' -draw 'ellipse 8,8 4,7 30,390' -draw 'line 3,14 12,2'
icon lookup_types.png 16x16 -fill '#f0c030' -stroke '#7a5a10' -draw 'polygon 1,7 7,1 15,1 15,9 9,15' -fill white -draw 'circle 11.5,4.5 11.5,3'

# Pictures of the main window's panels: the add-picture icon of the button panel (20 x 16), the
# list chooser icon of the plant-list panel (24 x 16) and the panel logo (64 x 64), with alpha.
icon add_picture.png 20x16 -fill '#9fd0f0' -stroke '#404040' -draw 'rectangle 0,2 13,13' \
  -fill '#3aa53a' -stroke none -draw 'polygon 1,12 5,7 8,10 10,8 12,12' \
  -fill '#3aa53a' -stroke '#1f6e1f' -draw 'rectangle 15,4 17,14' -draw 'rectangle 12,8 19,10'
icon list_choose.png 24x16 -fill white -stroke '#606060' -draw 'rectangle 1,1 14,14' \
  -fill '#404040' -stroke none -draw 'rectangle 3,4 12,4' -draw 'rectangle 3,7 12,7' -draw 'rectangle 3,10 12,10' \
  -fill '#2a62b0' -stroke '#163a6e' -draw 'polygon 16,6 23,6 19.5,11'
icon panel_logo.png 64x64 -fill '#e4f4d0' -stroke '#7fbf5f' -strokewidth 2 -draw 'circle 32,32 32,2' \
  -fill '#2f8f2f' -stroke '#1b5e1b' -strokewidth 2 -draw 'ellipse 32,28 14,22 0,360' \
  -stroke '#1b5e1b' -strokewidth 2 -draw 'line 32,10 32,58' -strokewidth 1.5 -draw 'line 32,22 24,16' -draw 'line 32,32 40,26' -draw 'line 32,42 24,36'

# The logo (112 x 112) and the splash picture (500 x 334, JPEG).
convert -size 112x112 radial-gradient:'#f4fbe8'-'#b8dc98' \
  -fill '#2f8f2f' -stroke '#1b5e1b' -strokewidth 2 -draw 'ellipse 56,48 26,40 0,360' \
  -stroke '#1b5e1b' -strokewidth 3 -draw 'line 56,16 56,104' -strokewidth 2 -draw 'line 56,40 40,28' -draw 'line 56,56 72,44' -draw 'line 56,72 40,60' \
  -define png:color-type=2 PNG24:logo.png
convert -size 500x334 gradient:'#e8f5d8'-'#7fbf5f' \
  -fill '#4f9f3f' -stroke none -draw 'ellipse 420,260 120,140 0,360' -fill '#3f8f2f' -draw 'ellipse 470,300 90,110 0,360' \
  -fill '#006600' -font DejaVu-Sans-Bold -pointsize 54 -annotate +20+120 'Florivane 2' \
  -fill '#1b5e1b' -font DejaVu-Sans -pointsize 16 -annotate +22+150 'garden plants encyclopaedia and planner' \
  -quality 90 splash.jpg
ls -l "$out"
