// tolk-png IN.svg OUT.png: renders the picture IN.svg at its own size into
// the PNG file OUT.png through librsvg and cairo. `tolk map --png` runs it
// (it stands beside the program); it is a program of its own so that the
// compiler never loads these libraries. Exit status 0 when the PNG is
// written, 1 with a line on standard error when not.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>

namespace {

int failed(const char* what, const char* file, GError* error) {
  std::fprintf(stderr, "tolk-png: %s %s%s%s\n", what, file, error ? ": " : "",
               error ? error->message : "");
  if (error) g_error_free(error);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: tolk-png IN.svg OUT.png\n");
    return 1;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) return failed("cannot read", argv[1], error);
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) || width < 1 ||
      height < 1) {
    g_object_unref(svg);
    return failed("has no size in pixels:", argv[1], nullptr);
  }
  int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, width, height};
  bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(svg);
  if (!drawn) {
    cairo_surface_destroy(surface);
    return failed("cannot draw", argv[1], error);
  }
  cairo_status_t written = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (written != CAIRO_STATUS_SUCCESS)
    return failed("cannot write", argv[2], nullptr);
  return 0;
}
