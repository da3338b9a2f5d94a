/* Writes TEXT as SVG path data (glyph outlines of FONT), so that pictures can carry a caption:
 * the game's SVG reader draws no <text>.
 *
 *   cc -o /tmp/text_path tools/art/text_path.c $(pkg-config --cflags --libs freetype2)
 *   /tmp/text_path FONT SIZE_PX CENTRE_X BASELINE_Y TEXT   ->  d="..." centred on CENTRE_X
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stdio.h>
#include <stdlib.h>

static double ox, oy;
static double X(const FT_Vector* v) { return ox + v->x / 64.0; }
static double Y(const FT_Vector* v) { return oy - v->y / 64.0; }
static int moveTo(const FT_Vector* to, void* u) { (void)u; printf("M%.1f %.1f", X(to), Y(to)); return 0; }
static int lineTo(const FT_Vector* to, void* u) { (void)u; printf("L%.1f %.1f", X(to), Y(to)); return 0; }
static int conicTo(const FT_Vector* c, const FT_Vector* to, void* u) {
  (void)u; printf("Q%.1f %.1f %.1f %.1f", X(c), Y(c), X(to), Y(to)); return 0;
}
static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
  (void)u; printf("C%.1f %.1f %.1f %.1f %.1f %.1f", X(c1), Y(c1), X(c2), Y(c2), X(to), Y(to)); return 0;
}

/* The next code point of UTF-8 text. */
static unsigned long next(const unsigned char** s) {
  unsigned long c = *(*s)++;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
  while (extra-- > 0 && **s) c = (c << 6) | (*(*s)++ & 0x3F);
  return c;
}

int main(int argc, char** argv) {
  if (argc != 6) { fprintf(stderr, "usage: text_path FONT SIZE_PX CENTRE_X BASELINE_Y TEXT\n"); return 2; }
  FT_Library lib; FT_Face face;
  if (FT_Init_FreeType(&lib) || FT_New_Face(lib, argv[1], 0, &face)) { fprintf(stderr, "cannot open %s\n", argv[1]); return 1; }
  FT_Set_Pixel_Sizes(face, 0, (FT_UInt)atoi(argv[2]));
  double width = 0;
  for (const unsigned char* s = (const unsigned char*)argv[5]; *s;) {
    if (!FT_Load_Char(face, next(&s), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) width += face->glyph->advance.x / 64.0;
  }
  FT_Outline_Funcs funcs = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
  ox = atof(argv[3]) - width / 2; oy = atof(argv[4]);
  printf("d=\"");
  for (const unsigned char* s = (const unsigned char*)argv[5]; *s;) {
    if (FT_Load_Char(face, next(&s), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
    FT_Outline_Decompose(&face->glyph->outline, &funcs, 0);
    printf("Z");
    ox += face->glyph->advance.x / 64.0;
  }
  printf("\"\n");
  return 0;
}
