#include "platform/desktop/helper/Commands.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>

namespace {

gboolean print(const gchar* bytes, gsize size, GError**, gpointer)
{
    return std::fwrite(bytes, 1, size, stdout) == size;
}

} // namespace

bool scalePicture(const char* path, const char* format, int width, int height)
{
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(path, nullptr);
    if (picture && width > 0 && height > 0)
        picture = gdk_pixbuf_scale_simple(picture, width, height, GDK_INTERP_BILINEAR);
    return picture && gdk_pixbuf_save_to_callback(picture, print, nullptr, format, nullptr, nullptr);
}
