// The pictures of the programs as the shell reads them: the same pixels as GdkPixbuf's own
// gdk_pixbuf_new_from_file gives for every file, and GTK's placeholders where a picture is
// missing, as gtk_image_new_from_file and gtk_window_set_icon_from_file show them.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "shell/gtk/calculator_shell.h"
#include "test_files.h"

namespace {

// Size, layout and a checksum of the bytes of a picture, or "none".
std::string described(GdkPixbuf* picture) {
    // A null picture comes from a file that could not be read, so both readers give the same
    // "none" for it and can still be compared as strings.
    if (picture == nullptr) {
        return "none";
    }
    const int height = gdk_pixbuf_get_height(picture);
    const int rowstride = gdk_pixbuf_get_rowstride(picture);
    // The last row may end without the padding of the others.
    const size_t size = static_cast<size_t>(rowstride) * static_cast<size_t>(height - 1) +
                        static_cast<size_t>(gdk_pixbuf_get_width(picture)) *
                            static_cast<size_t>(gdk_pixbuf_get_n_channels(picture));
    // For a 3x2 RGB picture with rowstride 12, 12 * 1 + 3 * 3 = 21 bytes are hashed, so the bytes
    // past the last row's 9 never enter the checksum.
    gchar* checksum =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, gdk_pixbuf_get_pixels(picture), size);
    // Rowstride and alpha are part of the text, so two readers match only if their layouts match
    // as well as their pixels.
    std::string text = std::to_string(gdk_pixbuf_get_width(picture)) + "x" +
                       std::to_string(height) + " channels " +
                       std::to_string(gdk_pixbuf_get_n_channels(picture)) + " alpha " +
                       std::to_string(gdk_pixbuf_get_has_alpha(picture)) + " rowstride " +
                       std::to_string(rowstride) + " pixels " + checksum;
    g_free(checksum);
    return text;
}

std::string as_shell_reads_it(const std::string& path) {
    // The reference is dropped only when a picture came back; after that only its description is
    // kept.
    GdkPixbuf* picture = shell::load_picture(path.c_str());
    std::string text = described(picture);
    if (picture != nullptr) {
        g_object_unref(picture);
    }
    return text;
}

std::string as_gdk_pixbuf_reads_it(const std::string& path) {
    // GdkPixbuf's own loader is the reference, and its error is dropped: a failure shows only as
    // "none".
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    std::string text = described(picture);
    if (picture != nullptr) {
        g_object_unref(picture);
    }
    return text;
}

// The programs' pictures in the working folder.
std::vector<std::string> program_pictures() {
    std::vector<std::string> names;
    // If the working folder cannot be opened, the list stays empty and the test below fails on its
    // count.
    DIR* folder = opendir(".");
    if (folder == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(folder)) {
        // The suffix match is case-sensitive, and readdir gives no fixed order, so the names come
        // in no particular order.
        if (g_str_has_suffix(entry->d_name, ".png")) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(folder);
    return names;
}

TEST(PictureLoading, EveryProgramPictureHasThePixelsGdkPixbufReads) {
    const std::vector<std::string> names = program_pictures();
    // The lower bound stops the loop from passing with nothing to check when run from the wrong
    // folder.
    ASSERT_GE(names.size(), 20u) << "the pictures are missing in the working folder";
    for (const std::string& name : names) {
        const std::string read = as_shell_reads_it(name);
        EXPECT_NE(read, "none") << name;
        EXPECT_EQ(read, as_gdk_pixbuf_reads_it(name)) << name;
    }
}

// Files that are no plain PNG under a PNG's name, and a PNG under another name.
TEST(PictureLoading, OtherFilesAreReadAsGdkPixbufReadsThem) {
    const std::string png = test_files::read_file("Knickfall1.png");
    ASSERT_FALSE(png.empty()) << "Knickfall1.png is missing in the working folder";
    // The BMP case is the same picture re-encoded, so a reader that copes with BMP must yield the
    // same pixels.
    GdkPixbuf* original = gdk_pixbuf_new_from_file("Knickfall1.png", nullptr);
    ASSERT_NE(original, nullptr);
    gchar* bmp = nullptr;
    gsize bmp_size = 0;
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(original, &bmp, &bmp_size, "bmp", nullptr, nullptr));
    g_object_unref(original);

    // Cutting 12 bytes drops exactly the PNG's IEND chunk: 4 bytes of length, 4 of type and 4 of
    // CRC.
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        bool readable;
    } cases[] = {
        {"a PNG without the name", "bild.dat", png, true},
        {"a BMP picture under a PNG's name", "bmp.png", std::string(bmp, bmp_size), true},
        {"half a PNG", "halb.png", png.substr(0, png.size() / 2), false},
        {"a PNG without its end chunk", "ohne_ende.png", png.substr(0, png.size() - 12), false},
        {"a PNG with bytes after its end", "mehr.png", png + "mehr", true},
        {"text under a PNG's name", "text.png", "kein Bild\n", false},
        {"an empty file", "leer.png", "", false},
    };
    // The BMP bytes were copied into the case's string, so the buffer can go before the loop.
    g_free(bmp);
    for (const auto& c : cases) {
        const std::string path = test_files::scratch_path(c.name);
        test_files::write_file(path, c.bytes);
        const std::string read = as_shell_reads_it(path);
        // Readability is checked apart from equality, so the case fails even when both readers
        // fail where a picture was expected.
        EXPECT_EQ(read != "none", c.readable) << c.what;
        EXPECT_EQ(read, as_gdk_pixbuf_reads_it(path)) << c.what;
    }
    // A name never written gives no picture at all.
    EXPECT_EQ(as_shell_reads_it(test_files::scratch_path("fehlt.png")), "none");
}

// The image of a picture, and GTK's missing-image picture (at button size) for a file that
// cannot be read, as gtk_image_new_from_file makes them; a window without its icon file has
// no icon.
TEST(PictureLoading, MissingPicturesShowWhatGtkShows) {
    const std::string unreadable = test_files::scratch_path("kaputt.png");
    test_files::write_file(unreadable, "kein Bild\n");
    for (const std::string& file :
         {std::string("Knickfall2.png"), test_files::scratch_path("fehlt.png"), unreadable}) {
        // ref_sink takes the floating reference, so the two images, placed in no container, live
        // until the unrefs below.
        GtkWidget* image = g_object_ref_sink(shell::image_from_file(file.c_str()));
        GtkWidget* gtk_image = g_object_ref_sink(gtk_image_new_from_file(file.c_str()));
        // If the file cannot be loaded, GTK's image falls back to a stock icon instead of a
        // pixbuf; the shell's image must pick the same kind before contents are compared.
        const GtkImageType type = gtk_image_get_storage_type(GTK_IMAGE(gtk_image));
        ASSERT_EQ(gtk_image_get_storage_type(GTK_IMAGE(image)), type) << file;
        if (type == GTK_IMAGE_PIXBUF) {
            EXPECT_EQ(described(gtk_image_get_pixbuf(GTK_IMAGE(image))),
                      described(gtk_image_get_pixbuf(GTK_IMAGE(gtk_image))))
                << file;
        } else {
            gchar* stock = nullptr;
            gchar* gtk_stock = nullptr;
            GtkIconSize size = GTK_ICON_SIZE_INVALID;
            GtkIconSize gtk_size = GTK_ICON_SIZE_INVALID;
            gtk_image_get_stock(GTK_IMAGE(image), &stock, &size);
            gtk_image_get_stock(GTK_IMAGE(gtk_image), &gtk_stock, &gtk_size);
            // Requiring the missing-image stock on the shell's side keeps two equally wrong icons
            // from passing.
            EXPECT_STREQ(stock, GTK_STOCK_MISSING_IMAGE) << file;
            EXPECT_STREQ(stock, gtk_stock) << file;
            EXPECT_EQ(size, gtk_size) << file;
        }
        g_object_unref(image);
        g_object_unref(gtk_image);

        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        shell::set_window_icon(window, file.c_str());
        // For the missing and unreadable files both sides are "none", which shows the window got
        // no icon.
        GdkPixbuf* expected = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
        EXPECT_EQ(described(gtk_window_get_icon(GTK_WINDOW(window))), described(expected)) << file;
        if (expected != nullptr) {
            g_object_unref(expected);
        }
        gtk_widget_destroy(window);
    }
}

} // namespace
