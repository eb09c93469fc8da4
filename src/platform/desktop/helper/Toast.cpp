/*
 * Shows a short message in the lower right corner of the screen, fades it in and returns when its
 * time is up. showToast builds the window and then runs the GTK main loop, in which a tick
 * callback raises the opacity and a timeout ends the loop. The style sheet finds the tile and the
 * text by the widget names that makeContent sets. GTK must be initialized before.
 */
#include "platform/desktop/helper/Commands.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 100;
/// From the lower right corner of the screen to the upper left corner of the toast.
constexpr int kLeftOfCorner = 420;
// More than the height of 100, which leaves 60 pixels free below the toast; the 420 above leaves
// 20 beside its width of 400.
constexpr int kAboveCorner = 160;
constexpr int kFadeMillis = 800;
constexpr int kMostLines = 3;

// A red dragon tile on jade felt, beside the text.
constexpr const char* kStyle = R"(
    window {
        background-image: linear-gradient(to bottom, #14705a, #0a3f30);
        border: 2px solid #e2b04a;
    }
    #tile {
        min-width: 50px;
        min-height: 64px;
        margin: 12px 23px 18px 25px;
        border-radius: 7px;
        background-image: linear-gradient(to bottom, #fffdf5, #e9dfc4);
        box-shadow: 0 3px #c9bc98, 0 7px #2a9d78, 0 9px 5px rgba(0, 0, 0, 0.5);
        color: #c8372d;
        font: bold 40px "AR PL UKai TW", "Noto Serif CJK TC", serif;
    }
    #text {
        margin-right: 20px;
        color: white;
        font: bold 18px "Noto Sans CJK TC", sans-serif;
        text-shadow: 0 1px 2px rgba(0, 0, 0, 0.6);
    }
)";

void applyStyle()
{
    GtkCssProvider* style = gtk_css_provider_new();
    gtk_css_provider_load_from_data(style, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(style),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWidget* makeContent(const char* text)
{
    GtkWidget* tile = gtk_label_new("中");
    gtk_widget_set_name(tile, "tile");
    // Without this the tile would be stretched to the height of the row.
    gtk_widget_set_valign(tile, GTK_ALIGN_CENTER);

    GtkWidget* label = gtk_label_new(text);
    gtk_widget_set_name(label, "text");
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
    // The limit works only together with wrapping and an ellipsis, so these three settings belong
    // together.
    gtk_label_set_lines(GTK_LABEL(label), kMostLines);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    // The label then takes the width that is left, and asks for no more.
    gtk_label_set_max_width_chars(GTK_LABEL(label), 1);

    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_box_pack_start(GTK_BOX(row), tile, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
    return row;
}

// A monitor's place counts in the space that all monitors share, hence the added x and y. On one
// of 1920 by 1080 at 0, 0 the toast goes to 1500, 920. Without a primary monitor the first one is
// taken.
void moveToCorner(GtkWindow* window)
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    GdkRectangle screen{};
    gdk_monitor_get_geometry(monitor ? monitor : gdk_display_get_monitor(display, 0), &screen);
    gtk_window_move(window, screen.x + screen.width - kLeftOfCorner, screen.y + screen.height - kAboveCorner);
}

gboolean fadeIn(GtkWidget* window, GdkFrameClock* clock, gpointer)
{
    // Set at the first tick and kept for the rest of the process, so the fade counts from the
    // first frame and not from the creation of the window.
    static const gint64 start = gdk_frame_clock_get_frame_time(clock);
    // Frame times are in microseconds. After 400000 of them 400 ms have passed, and the opacity is
    // 0.5.
    const double elapsedMillis = static_cast<double>(gdk_frame_clock_get_frame_time(clock) - start) / 1000;
    gtk_widget_set_opacity(window, std::min(elapsedMillis / kFadeMillis, 1.0));
    return elapsedMillis < kFadeMillis ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

gboolean quit(gpointer)
{
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

} // namespace

bool showToast(const char* text, int millis)
{
    applyStyle();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_title(GTK_WINDOW(window), text);
    gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_NOTIFICATION);
    gtk_widget_set_size_request(window, kWidth, kHeight);
    gtk_container_add(GTK_CONTAINER(window), makeContent(text));
    moveToCorner(GTK_WINDOW(window));

    // Set before the window is shown, so that it does not flash up before the first tick.
    gtk_widget_set_opacity(window, 0);
    gtk_widget_add_tick_callback(window, fadeIn, nullptr, nullptr);
    gtk_widget_show_all(window);
    // The fade comes on top of the time asked for: 3000 gives 3800 ms in all.
    g_timeout_add(static_cast<guint>(kFadeMillis + millis), quit, nullptr);
    gtk_main();
    return true;
}
