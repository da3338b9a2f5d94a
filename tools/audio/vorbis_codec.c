/* Ogg Vorbis for the music script, which has no encoder of its own in Python's standard library.
 *
 *   vorbis_codec encode RATE CHANNELS QUALITY IN.pcm OUT.ogg
 *   vorbis_codec decode IN.ogg OUT.pcm
 *
 * PCM is raw interleaved signed 16-bit little-endian. `decode` exists so the script can measure
 * what the game will actually play (the loop point after lossy coding), not what it fed in.
 * Build: cc -O2 vorbis_codec.c -o vorbis_codec -lvorbisenc -lvorbisfile -lvorbis -logg -lm */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

static int fail(const char* what, const char* file) {
  fprintf(stderr, "vorbis_codec: %s: %s\n", file, what);
  return 1;
}

static int write_pages(ogg_stream_state* os, FILE* out, int flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
    if (fwrite(page.header, 1, (size_t)page.header_len, out) != (size_t)page.header_len ||
        fwrite(page.body, 1, (size_t)page.body_len, out) != (size_t)page.body_len)
      return 0;
  }
  return 1;
}

static int encode(int rate, int channels, float quality, const char* in_path, const char* out_path) {
  if (rate <= 0 || channels < 1 || channels > 2) return fail("rate must be positive and channels 1 or 2", in_path);
  FILE* in = fopen(in_path, "rb");
  if (!in) return fail("cannot open", in_path);
  FILE* out = fopen(out_path, "wb");
  if (!out) {
    fclose(in);
    return fail("cannot create", out_path);
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    fclose(in);
    fclose(out);
    return fail("the encoder refuses these settings", out_path);
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "tools/audio/vorbis_codec");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  /* A fixed serial number keeps re-runs byte-identical. */
  ogg_stream_init(&os, 0x6f746d75);

  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comment, &header_code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comment);
  ogg_stream_packetin(&os, &header_code);
  int ok = write_pages(&os, out, 1);

  enum { kFrames = 4096 };
  short pcm[kFrames * 2];
  int eos = 0;
  while (ok && !eos) {
    size_t frames = fread(pcm, sizeof(short) * (size_t)channels, kFrames, in);
    if (frames == 0) {
      vorbis_analysis_wrote(&vd, 0); /* the end: the last page's granule is the exact length */
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, (int)frames);
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = pcm[i * (size_t)channels + (size_t)c] / 32768.0f;
      vorbis_analysis_wrote(&vd, (int)frames);
    }
    while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, NULL);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        ok = write_pages(&os, out, 0);
        if (packet.e_o_s) eos = 1;
      }
    }
  }
  if (ok) ok = write_pages(&os, out, 1);
  int read_error = ferror(in);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  fclose(in);
  if (fclose(out) != 0) ok = 0;
  if (read_error) return fail("read error", in_path);
  return ok ? 0 : fail("write error", out_path);
}

static int decode(const char* in_path, const char* out_path) {
  OggVorbis_File vf;
  if (ov_fopen(in_path, &vf) != 0) return fail("not an Ogg Vorbis stream", in_path);
  FILE* out = fopen(out_path, "wb");
  if (!out) {
    ov_clear(&vf);
    return fail("cannot create", out_path);
  }
  char buffer[16384];
  int section = 0, ok = 1;
  for (;;) {
    long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      ok = 0;
      fail("damaged stream", in_path);
      break;
    }
    if (fwrite(buffer, 1, (size_t)got, out) != (size_t)got) {
      ok = 0;
      fail("write error", out_path);
      break;
    }
  }
  ov_clear(&vf);
  if (fclose(out) != 0) ok = 0;
  return ok ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 7 && strcmp(argv[1], "encode") == 0)
    return encode(atoi(argv[2]), atoi(argv[3]), (float)atof(argv[4]), argv[5], argv[6]);
  if (argc == 4 && strcmp(argv[1], "decode") == 0) return decode(argv[2], argv[3]);
  fprintf(stderr, "usage: vorbis_codec encode RATE CHANNELS QUALITY IN.pcm OUT.ogg\n"
                  "       vorbis_codec decode IN.ogg OUT.pcm\n");
  return 2;
}
