#!/usr/bin/env bash
# Draws the About box's picture, 91 x 37 pixels in 24-bit colour: the product name in
# dark-blue letters with a soft shadow, on a light sky-blue band above a light-grey band.
# Writes about.bmp beside this script. Needs ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
name=Diradez

convert -size 91x37 xc:'#d8d8d8' -fill '#bfe4fb' -draw 'rectangle 0,0 90,25' \
    \( -size 91x37 xc:none -font "$font" -pointsize 18 -fill '#3a4660' \
       -annotate +8+25 "$name" -blur 0x1.6 \) -composite \
    -font "$font" -pointsize 18 -fill '#10237a' -annotate +6+23 "$name" \
    -alpha off -type TrueColor -define bmp:format=bmp3 BMP3:about.bmp
