// The built program on a virtual X display of its own: found by its title, looked at through real
// screenshots, and turned by a real mouse drag.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "interact/cursor_keys.h"
#include "interact/drag.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/bitmap.h"
#include "raster/picture_view.h"
#include "support/cell_centres.h"
#include "support/child_process.h"
#include "support/x_server.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"
#include "view/symbols.h"

namespace {

using namespace std::chrono_literals;

constexpr int picture_width = 490;
constexpr int picture_height = 301;
constexpr auto timer_interval = 1000ms; // the random turns' timer

QColor colour_of(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The program to start: the desktop's, or another build of the game started by a launcher, as
// CUBE_E2E_LAUNCHER and CUBE_E2E_PROGRAM name them (the Windows program under Wine).
std::vector<std::string> program_command() {
    const char* launcher = std::getenv("CUBE_E2E_LAUNCHER");
    const char* program = std::getenv("CUBE_E2E_PROGRAM");
    if (launcher != nullptr && program != nullptr) {
        return {launcher, program};
    }
    return {ZORVAN_CUBE};
}

class ProgramOnX : public testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<XServer>();
        display_ = server_->Display();
        ASSERT_FALSE(display_.empty()) << "no display could be started";
        std::vector<std::string> command = program_command();
        const std::vector<std::string> arguments = Arguments();
        command.insert(command.end(), arguments.begin(), arguments.end());
        program_ = std::make_unique<ChildProcess>(command, qt_program_on(display_));
        const auto found = Shell(std::string("timeout 30 ") + XDOTOOL +
                                 " search --sync --onlyvisible --name '^Кубик Зорвана$'");
        ASSERT_TRUE(found.has_value()) << "the window did not appear";
        window_ = found->substr(0, found->find('\n'));
        TPictureView picture(picture_width, picture_height);
        scale_layout(picture);
    }
    void TearDown() override {
        program_.reset();
        server_.reset();
        symbols_shown = false;
    }

    // The program's arguments after its name.
    virtual std::vector<std::string> Arguments() const { return {}; }

    std::optional<std::string> Shell(const std::string& command, std::string display = "") {
        if (display.empty()) {
            display = display_;
        }
        return output_of("DISPLAY=" + display + " " + command);
    }

    // A property of a window as x_window prints it: one string or one decimal word a line.
    std::vector<std::string> Property(const std::string& window, const std::string& name) {
        const auto out =
            Shell(std::string(X_WINDOW) + " property " + window + " " + name + " 2>/dev/null");
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (out && start < out->size()) {
            const std::size_t end = out->find('\n', start);
            lines.push_back(out->substr(start, end - start));
            start = end == std::string::npos ? out->size() : end + 1;
        }
        return lines;
    }

    QImage Grab() { return Grab(window_); }
    QImage Grab(const std::string& window) {
        // A file of this process's own: other tests may be grabbing their windows meanwhile.
        const std::string file =
            testing::TempDir() + "zorvan_cube_e2e_" + std::to_string(getpid()) + ".png";
        if (!Shell(std::string(X_WINDOW) + " grab " + window + " " + file + " 2>/dev/null")) {
            return {};
        }
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }

    // The picture fills the window below the menu bar; its left column is background black
    // from its top edge down.
    static int PictureTop(const QImage& shot) {
        int top = shot.height();
        while (top > 0 && shot.pixelColor(2, top - 1) == QColor(Qt::black)) {
            --top;
        }
        return top;
    }

    // Whether the cell's colour is the commonest among the 9 x 9 pixels around its centre: the
    // centre may carry thin hint marks, most of the cell around it does not.
    static bool Commonest(const QImage& shot, int top, layout_pos p, TColor colour) {
        std::map<QRgb, int> counts;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                ++counts[shot.pixel(p.x + dx, top + p.y + dy) & 0xFFFFFFu];
            }
        }
        const auto commonest = std::max_element(
            counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return commonest->first == (colour_of(colour).rgb() & 0xFFFFFFu);
    }

    // Grabs until every cell shows the colour of the cube's cell, or until a limit.
    QImage GrabShowing(const cube& c) {
        QImage shot;
        for (int k = 0; k < 40; ++k) {
            shot = Grab();
            if (!shot.isNull() && Shows(shot, c)) {
                break;
            }
            std::this_thread::sleep_for(100ms);
        }
        return shot;
    }
    static bool Shows(const QImage& shot, const cube& c) {
        const int top = PictureTop(shot);
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    if (!Commonest(shot, top, cell_centre(face_quads[f], 3, i, j),
                                   c.cells[f][i][j])) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // Keys or pointer actions for xdotool, sent to the display.
    bool Xdotool(const std::string& actions) {
        return Shell(std::string(XDOTOOL) + " " + actions).has_value();
    }

    // The id of a visible window of that title once it shows, or empty.
    std::string WaitForWindow(const std::string& title) {
        const auto found = Shell(std::string("timeout 30 ") + XDOTOOL +
                                 " search --sync --onlyvisible --name '^" + title + "$'");
        return found ? found->substr(0, found->find('\n')) : std::string();
    }

    // Whether no visible window of that title is left within a limit.
    bool WaitForNoWindow(const std::string& title) {
        for (int k = 0; k < 100; ++k) {
            if (!Shell(std::string(XDOTOOL) + " search --onlyvisible --name '^" + title + "$'")) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The main window's menu bar as it shows: the rows above the picture.
    QImage MenuBar() {
        const QImage shot = Grab();
        return shot.isNull() ? shot : shot.copy(0, 0, shot.width(), PictureTop(shot));
    }

    // Sends the keys (xdotool's actions), then waits until what shows of the window changes:
    // they were handled. The keys that follow go after them, not to a window still busy with them.
    bool Changing(const std::string& actions, const std::function<QImage()>& look) {
        const QImage before = look();
        if (before.isNull() || !Xdotool(actions)) {
            return false;
        }
        for (int k = 0; k < 100; ++k) {
            const QImage now = look();
            if (!now.isNull() && now != before) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "nothing showed " << actions;
        return false;
    }
    // A key that moves the menu bar's highlight.
    bool BarKey(const std::string& key) {
        return Changing("key " + key, [this] { return MenuBar(); });
    }
    // Keys to another window of the program, which change what it shows (the focus, a field).
    bool WindowKeys(const std::string& window, const std::string& actions) {
        return Changing(actions, [this, window] { return Grab(window); });
    }

    // Chooses the menu command at that place in the menu bar, counted from the first: Alt
    // highlights the first command, each Right the next, Enter chooses it.
    bool Choose(int command) {
        if (!BarKey("alt")) {
            return false;
        }
        for (int k = 0; k < command; ++k) {
            if (!BarKey("Right")) {
                return false;
            }
        }
        return Xdotool("key Return");
    }

    // In the scramble dialog: Tab to Cancel, Tab to the count field, whose text it selects, and
    // the count typed over it.
    bool TypeCount(const std::string& dialog, const std::string& count) {
        return WindowKeys(dialog, "key Tab") && WindowKeys(dialog, "key Tab") &&
               WindowKeys(dialog, "type " + count);
    }

    // The centres of the menu bar's commands, first to last, as the screenshot shows them: runs
    // of columns with text in the bar's middle rows, each apart from the next by more than the
    // space between two words.
    static std::vector<layout_pos> MenuCommands(const QImage& shot) {
        const int bar = PictureTop(shot);
        std::vector<layout_pos> commands;
        if (bar < 8) {
            return commands;
        }
        std::map<QRgb, int> counts;
        for (int y = bar / 4; y < bar * 3 / 4; ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                ++counts[shot.pixel(x, y)];
            }
        }
        const QRgb background =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                return a.second < b.second;
            })->first;
        constexpr int widest_space = 7;
        int first = -1;
        int last = -1;
        for (int x = 0; x <= shot.width(); ++x) {
            bool text = false;
            for (int y = bar / 4; x < shot.width() && y < bar * 3 / 4 && !text; ++y) {
                text = shot.pixel(x, y) != background;
            }
            if (text && first < 0) {
                first = x;
            }
            if (first >= 0 && (x == shot.width() || (!text && x - last > widest_space))) {
                commands.push_back({(first + last) / 2, bar / 2});
                first = -1;
            }
            if (text) {
                last = x;
            }
        }
        return commands;
    }

    // The colour each cell shows, as the colours' index in the solved cube; -1 for a colour that
    // is none of them.
    static std::vector<int> Cells(const QImage& shot) {
        const int top = PictureTop(shot);
        std::vector<int> cells;
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    int found = -1;
                    for (int c = 0; c < 6; ++c) {
                        if (Commonest(shot, top, cell_centre(face_quads[f], 3, i, j),
                                      cube::solved_colours[c])) {
                            found = c;
                        }
                    }
                    cells.push_back(found);
                }
            }
        }
        return cells;
    }

    // A cube the picture can show: every colour on nine cells.
    static bool Valid(const std::vector<int>& cells) {
        for (int c = 0; c < 6; ++c) {
            if (std::count(cells.begin(), cells.end(), c) != 9) {
                return false;
            }
        }
        return true;
    }

    // The picture below the menu bar against the game's own drawing of the cube at that size:
    // the number of pixels that differ.
    static int PixelsApart(const QImage& shot, const cube& c) {
        const int top = PictureTop(shot);
        const int width = shot.width();
        const int height = shot.height() - top;
        TPictureView native(width, height);
        view_image = &native;
        scale_layout();
        draw_cube(&c, shown_cursor());
        view_image = nullptr;
        const TBitmap& bitmap = *native.Picture()->Bitmap();
        int apart = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (colour_of(bitmap.GetPixel(x, y)).rgb() != shot.pixelColor(x, top + y).rgb()) {
                    ++apart;
                }
            }
        }
        // The layout goes back to the window's design size for the other checks.
        TPictureView design(picture_width, picture_height);
        view_image = &design;
        scale_layout();
        view_image = nullptr;
        return apart;
    }

    // Grabs until the picture is the game's drawing of the cube, or until a limit; the last
    // count of differing pixels.
    int GrabUntilDrawn(const cube& c) {
        int apart = -1;
        for (int k = 0; k < 40 && apart != 0; ++k) {
            const QImage shot = Grab();
            apart = shot.isNull() ? -1 : PixelsApart(shot, c);
            if (apart != 0) {
                std::this_thread::sleep_for(100ms);
            }
        }
        return apart;
    }

    // Grabs until the picture shows something other than that cube, for up to ten seconds; a busy
    // machine may be slow to take a command and to draw.
    QImage GrabUntilChangedFrom(const cube& c) {
        QImage shot;
        for (int k = 0; k < 100; ++k) {
            shot = Grab();
            if (!shot.isNull() && PixelsApart(shot, c) != 0) {
                break;
            }
            std::this_thread::sleep_for(100ms);
        }
        return shot;
    }

    // Whether the picture shows that cube, and nothing else, all the time for so long: a timer
    // still running would have turned the cube at least once in more than one interval.
    bool KeepsStill(const cube& c, std::chrono::milliseconds how_long) {
        const auto until = std::chrono::steady_clock::now() + how_long;
        while (std::chrono::steady_clock::now() < until) {
            const QImage shot = Grab();
            if (shot.isNull() || PixelsApart(shot, c) != 0) {
                return false;
            }
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    std::string display_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<ChildProcess> program_;
    std::string window_;
};

TEST_F(ProgramOnX, ShowsTheSolvedCubeAndTurnsTheTopLayerByADrag) {
    const cube solved(3, cube::mode_standard);
    const QImage first = GrabShowing(solved);
    ASSERT_FALSE(first.isNull());
    const int top = PictureTop(first);
    EXPECT_EQ(first.width(), picture_width);
    EXPECT_EQ(first.height() - top, picture_height);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const layout_pos p = cell_centre(face_quads[f], 3, i, j);
                EXPECT_EQ(first.pixelColor(p.x, top + p.y), colour_of(cube::solved_colours[f]))
                    << "face " << f << " cell " << i << ", " << j;
            }
        }
    }

    // Leftwards along the top row of the left visible face: the top layer, clockwise from above.
    const layout_pos from = cell_centre(quad_left, 3, 0, 2);
    const layout_pos to = cell_centre(quad_left, 3, 0, 0);
    const auto at = [&](layout_pos p) {
        return " --window " + window_ + " " + std::to_string(p.x) + " " + std::to_string(top + p.y);
    };
    const layout_pos half{(from.x + to.x) / 2, (from.y + to.y) / 2};
    ASSERT_TRUE(Shell(std::string(XDOTOOL) + " mousemove" + at(from) + " mousedown 1 mousemove" +
                      at(half) + " mousemove" + at(to) + " mouseup 1"));

    cube turned = solved;
    turned.twist15(2, 3);
    const QImage second = GrabShowing(turned);
    ASSERT_FALSE(second.isNull());
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_TRUE(Commonest(second, top, cell_centre(face_quads[f], 3, i, j),
                                      turned.cells[f][i][j]))
                    << "face " << f << " cell " << i << ", " << j;
            }
        }
    }
}

TEST_F(ProgramOnX, ThePictureIsTheGamesOwnDrawingPixelForPixel) {
    EXPECT_EQ(GrabUntilDrawn(cube(3, cube::mode_standard)), 0);
}

// Each drag as the game itself takes it: a layer turn, which marks the slices due next; a refused
// drag; the middle slice that is due; the whole cube turned from one face to another.
TEST_F(ProgramOnX, DragsTurnTheCubeAsTheGameDoes) {
    const cube solved(3, cube::mode_standard);
    const QImage first = GrabShowing(solved);
    ASSERT_FALSE(first.isNull());
    const int top = PictureTop(first);
    struct drag {
        layout_pos from, to;
        bool turns;
    };
    const drag drags[] = {
        {cell_centre(quad_left, 3, 0, 2), cell_centre(quad_left, 3, 0, 0), true},
        {cell_centre(quad_left, 3, 0, 0), cell_centre(quad_left, 3, 2, 2), false},
        {cell_centre(quad_left, 3, 0, 1), cell_centre(quad_left, 3, 2, 1), true},
        {cell_centre(quad_left, 3, 1, 1), cell_centre(quad_right, 3, 1, 1), true},
    };
    delete thecube;
    thecube = new cube(3, cube::mode_standard);
    for (const drag& d : drags) {
        const cube before = *thecube;
        interpret_drag(d.from.x, d.from.y, d.to.x, d.to.y);
        EXPECT_EQ(std::memcmp(before.cells, thecube->cells, sizeof before.cells) != 0, d.turns);
        const auto at = [&](layout_pos p) {
            return " --window " + window_ + " " + std::to_string(p.x) + " " +
                   std::to_string(top + p.y);
        };
        const layout_pos half{(d.from.x + d.to.x) / 2, (d.from.y + d.to.y) / 2};
        ASSERT_TRUE(Xdotool("mousemove" + at(d.from) + " mousedown 1 mousemove" + at(half) +
                            " mousemove" + at(d.to) + " mouseup 1"));
        EXPECT_EQ(GrabUntilDrawn(*thecube), 0)
            << "after the drag from " << d.from.x << ", " << d.from.y;
    }
    delete thecube;
    thecube = nullptr;
}

// The keys as the game itself takes them: the arrows move the cursor, which shows from the first
// key; Shift with an arrow turns the cube as the drag between the two cells does, or is refused
// as that drag is; a press of the mouse puts the cursor away.
TEST_F(ProgramOnX, KeysMoveTheCursorAndTurnTheCube) {
    ASSERT_EQ(GrabUntilDrawn(cube(3, cube::mode_standard)), 0);
    delete thecube;
    thecube = new cube(3, cube::mode_standard);
    lastaxis = 0;
    keyboard_cursor = {0, 1, 1};
    cursor_shown = true;
    struct stroke {
        const char* key;
        arrow way;
        bool shift;
    };
    const stroke strokes[] = {
        {"Right", arrow::right, false},
        {"Up", arrow::up, false},
        {"shift+Left", arrow::left, true},   // the top layer
        {"shift+Right", arrow::right, true}, // refused: whole-cube turns wait for phase 1
        {"Left", arrow::left, false},
        {"Down", arrow::down, false},
        {"shift+Down", arrow::down, true}, // the middle slice along the right face
        {"Up", arrow::up, false},
        {"Up", arrow::up, false},
        {"Right", arrow::right, false},      // onto the top face's edge with the right face
        {"shift+Right", arrow::right, true}, // the whole cube, from the top face to the right
    };
    for (const stroke& s : strokes) {
        if (s.shift) {
            turn_by_key(s.way);
        } else {
            move_cursor(s.way);
        }
        ASSERT_TRUE(Xdotool(std::string("key ") + s.key));
        EXPECT_EQ(GrabUntilDrawn(*thecube), 0) << "after " << s.key;
    }
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(lastaxis, 'p');
    // Pressed and released on the background, where the release alone draws nothing.
    const int top = PictureTop(Grab());
    ASSERT_TRUE(Xdotool("mousemove --window " + window_ + " 3 " + std::to_string(top + 3) +
                        " mousedown 1 mouseup 1"));
    cursor_shown = false;
    EXPECT_EQ(GrabUntilDrawn(*thecube), 0) << "after the press";
    delete thecube;
    thecube = nullptr;
}

// Space switches the cells' symbols on and off, in the picture the game draws.
TEST_F(ProgramOnX, SpaceSwitchesTheSymbols) {
    const cube solved(3, cube::mode_standard);
    ASSERT_EQ(GrabUntilDrawn(solved), 0);
    ASSERT_TRUE(Xdotool("key space"));
    symbols_shown = true;
    EXPECT_EQ(GrabUntilDrawn(solved), 0) << "after the first Space";
    ASSERT_TRUE(Xdotool("key space"));
    symbols_shown = false;
    EXPECT_EQ(GrabUntilDrawn(solved), 0) << "after the second Space";
}

// The program started with --symbols shows them in its first picture; Space hides them.
class ProgramWithSymbols : public ProgramOnX {
protected:
    std::vector<std::string> Arguments() const override { return {"--symbols"}; }
};

TEST_F(ProgramWithSymbols, ShowsThemFromTheStartAndSpaceHidesThem) {
    const cube solved(3, cube::mode_standard);
    symbols_shown = true;
    EXPECT_EQ(GrabUntilDrawn(solved), 0);
    ASSERT_TRUE(Xdotool("key space"));
    symbols_shown = false;
    EXPECT_EQ(GrabUntilDrawn(solved), 0) << "after Space";
}

// The four commands, in their order in the menu bar, chosen from the keyboard.
TEST_F(ProgramOnX, TheFourMenuCommandsScrambleResetTurnAndHelp) {
    const cube solved(3, cube::mode_standard);
    ASSERT_EQ(GrabUntilDrawn(solved), 0);

    ASSERT_TRUE(Choose(0));
    ASSERT_FALSE(WaitForWindow("Запутать").empty());
    ASSERT_TRUE(Xdotool("key Return")); // 10000 turns, the dialog's first count
    ASSERT_TRUE(WaitForNoWindow("Запутать"));
    QImage shot = GrabUntilChangedFrom(solved);
    EXPECT_TRUE(Valid(Cells(shot)));
    EXPECT_NE(PixelsApart(shot, solved), 0);

    ASSERT_TRUE(Choose(1));
    EXPECT_EQ(GrabUntilDrawn(solved), 0);

    // Random turns: the first comes a second later; switched off, the cube keeps still.
    ASSERT_TRUE(Choose(2));
    shot = GrabUntilChangedFrom(solved);
    EXPECT_TRUE(Valid(Cells(shot)));
    EXPECT_NE(PixelsApart(shot, solved), 0);
    ASSERT_TRUE(Choose(2));
    // The commands come in order: once the reset that follows shows, the timer was switched off
    // before it. Then the cube keeps still for two of the timer's intervals.
    ASSERT_TRUE(Choose(1));
    EXPECT_EQ(GrabUntilDrawn(solved), 0);
    EXPECT_TRUE(KeepsStill(solved, 2 * timer_interval));

    ASSERT_TRUE(Choose(3));
    EXPECT_FALSE(WaitForWindow("Справка").empty());
}

// Two quick clicks on "Случайные повороты" are two commands, as two slow ones are: the random
// turns start and stop, and the cube keeps still. A third click, well apart, starts them, which
// shows that the clicks reach the command.
TEST_F(ProgramOnX, TwoQuickClicksOnAMenuCommandAreTwoCommands) {
    const cube solved(3, cube::mode_standard);
    ASSERT_EQ(GrabUntilDrawn(solved), 0);
    const std::vector<layout_pos> commands = MenuCommands(Grab());
    ASSERT_EQ(commands.size(), 4u) << "the menu bar's commands were not found";
    const std::string random_turns = "mousemove --window " + window_ + " " +
                                     std::to_string(commands[2].x) + " " +
                                     std::to_string(commands[2].y) + " click 1";
    ASSERT_TRUE(Xdotool(random_turns + " sleep 0.3 " + random_turns));
    // While the timer runs the cube turns once an interval: it keeps still for three.
    ASSERT_TRUE(KeepsStill(solved, 3 * timer_interval)) << "the cube turned: the timer is on";
    ASSERT_TRUE(Xdotool(random_turns));
    EXPECT_NE(PixelsApart(GrabUntilChangedFrom(solved), solved), 0);
}

// F10 takes the keyboard to the menu bar's first command, the arrows move between the commands and
// Enter chooses one; Esc leaves the bar, so that the next F10 starts again from the first command.
TEST_F(ProgramOnX, F10TakesTheKeyboardToTheMenuBar) {
    const cube solved(3, cube::mode_standard);
    ASSERT_EQ(GrabUntilDrawn(solved), 0);
    for (const char* key : {"F10", "Right", "Escape", "F10"}) {
        ASSERT_TRUE(BarKey(key));
    }
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_FALSE(WaitForWindow("Запутать").empty());
    ASSERT_TRUE(Xdotool("key Escape"));
    ASSERT_TRUE(WaitForNoWindow("Запутать"));
    // The main window has the keyboard again once the dialog is closed.
    for (const char* key : {"F10", "Right", "Right", "Right"}) {
        ASSERT_TRUE(BarKey(key));
    }
    ASSERT_TRUE(Xdotool("key Return"));
    EXPECT_FALSE(WaitForWindow("Справка").empty());
}

// The scramble dialog from the keyboard: Esc changes nothing; a count typed into its field and
// confirmed with Enter turns the cube that many times.
TEST_F(ProgramOnX, TheScrambleDialogTakesEscAndATypedCount) {
    const cube solved(3, cube::mode_standard);
    ASSERT_EQ(GrabUntilDrawn(solved), 0);
    ASSERT_TRUE(Choose(0));
    ASSERT_FALSE(WaitForWindow("Запутать").empty());
    ASSERT_TRUE(Xdotool("key Escape"));
    ASSERT_TRUE(WaitForNoWindow("Запутать"));
    EXPECT_EQ(GrabUntilDrawn(solved), 0);

    ASSERT_TRUE(Choose(0));
    const std::string dialog = WaitForWindow("Запутать");
    ASSERT_FALSE(dialog.empty());
    // OK, Cancel, then the field, whose text Tab selects.
    ASSERT_TRUE(TypeCount(dialog, "25"));
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_TRUE(WaitForNoWindow("Запутать"));
    const QImage shot = GrabUntilChangedFrom(solved);
    EXPECT_TRUE(Valid(Cells(shot)));
    EXPECT_NE(PixelsApart(shot, solved), 0);
}

// A count that takes a while shows its progress in a window of its own, whose Cancel stops it
// with the cube as the turns so far left it.
TEST_F(ProgramOnX, ALongScrambleShowsItsProgressAndCancels) {
    ASSERT_TRUE(Choose(0));
    const std::string dialog = WaitForWindow("Запутать");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(TypeCount(dialog, "2000000000"));
    ASSERT_TRUE(Xdotool("key Return"));
    std::string progress;
    for (int k = 0; k < 100 && (progress.empty() || progress == dialog); ++k) {
        progress = WaitForWindow("Запутать");
        if (progress == dialog) {
            std::this_thread::sleep_for(100ms);
        }
    }
    ASSERT_FALSE(progress.empty());
    ASSERT_NE(progress, dialog);
    // The count goes on: the window runs the scramble and takes the keys.
    const QImage started = Grab(progress);
    bool counting = false;
    for (int k = 0; k < 100 && !counting; ++k) {
        std::this_thread::sleep_for(100ms);
        const QImage now = Grab(progress);
        counting = !started.isNull() && !now.isNull() && now != started;
    }
    ASSERT_TRUE(counting) << "the progress window shows no count going on";
    ASSERT_TRUE(Xdotool("key Escape"));
    EXPECT_TRUE(WaitForNoWindow("Запутать"));
    const QImage shot = GrabUntilChangedFrom(cube(3, cube::mode_standard));
    EXPECT_TRUE(Valid(Cells(shot)));
    EXPECT_NE(PixelsApart(shot, cube(3, cube::mode_standard)), 0);
}

// A resized window draws the cube anew at its new size.
TEST_F(ProgramOnX, AResizedWindowDrawsAtItsNewSize) {
    ASSERT_TRUE(Xdotool("windowsize " + window_ + " 640 420"));
    const cube solved(3, cube::mode_standard);
    int apart = -1;
    for (int k = 0; k < 40 && apart != 0; ++k) {
        const QImage shot = Grab();
        apart = shot.width() == 640 ? PixelsApart(shot, solved) : -1;
        if (apart != 0) {
            std::this_thread::sleep_for(100ms);
        }
    }
    EXPECT_EQ(apart, 0);
}

TEST_F(ProgramOnX, TheCloseBoxEndsTheProgramWithCodeZero) {
    ASSERT_TRUE(Shell(std::string(X_WINDOW) + " close " + window_ + " 2>/dev/null"));
    EXPECT_EQ(program_->Wait(20s), std::optional(0));
}

// The window class that the desktop entry names, by which a desktop matches the window to it.
std::string startup_wm_class() {
    std::ifstream entry(DESKTOP_ENTRY);
    const std::string key = "StartupWMClass=";
    for (std::string line; std::getline(entry, line);) {
        if (line.rfind(key, 0) == 0) {
            return line.substr(key.size());
        }
    }
    return {};
}

TEST_F(ProgramOnX, TheWindowCarriesTheIconAndTheClassOfItsDesktopEntry) {
    const std::vector<std::string> wm_class = Property(window_, "WM_CLASS");
    ASSERT_EQ(wm_class.size(), 2u);
    EXPECT_FALSE(startup_wm_class().empty());
    EXPECT_EQ(wm_class[1], startup_wm_class());

    // Each image: width, height, then its ARGB pixels row after row.
    const std::vector<std::string> icon = Property(window_, "_NET_WM_ICON");
    std::map<int, std::vector<std::uint32_t>> images;
    for (std::size_t k = 0; k + 1 < icon.size();) {
        const int width = std::stoi(icon[k]);
        const int height = std::stoi(icon[k + 1]);
        ASSERT_EQ(width, height);
        ASSERT_LE(k + 2 + std::size_t(width) * height, icon.size());
        std::vector<std::uint32_t>& pixels = images[width];
        for (std::size_t p = 0; p < std::size_t(width) * height; ++p) {
            pixels.push_back(static_cast<std::uint32_t>(std::stoul(icon[k + 2 + p])));
        }
        k += 2 + std::size_t(width) * height;
    }
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        EXPECT_TRUE(images.count(size) == 1) << "no " << size << " px image";
    }
    // The large image shows the cube: opaque cells of the visible faces' colours, a transparent
    // corner.
    const std::vector<std::uint32_t>& large = images[128];
    ASSERT_EQ(large.size(), 128u * 128u);
    EXPECT_EQ(large[0] >> 24, 0u);
    for (const std::uint32_t argb : {0xFFFF0000u, 0xFF0000FFu, 0xFFFFFF00u}) {
        EXPECT_NE(std::count(large.begin(), large.end(), argb), 0) << std::hex << argb;
    }
}

// A window that the menu opens: it belongs to the main window, and offers no minimise button, nor
// a maximise button when it has a fixed size.
struct secondary_window {
    const char* title;
    int command; // the place of its command in the menu bar
    bool fixed_size;
};

// Named by its title in the test's output.
void PrintTo(const secondary_window& w, std::ostream* out) {
    *out << w.title;
}

class SecondaryWindow : public ProgramOnX, public testing::WithParamInterface<secondary_window> {};

TEST_P(SecondaryWindow, BelongsToTheMainWindow) {
    const secondary_window& w = GetParam();
    ASSERT_TRUE(Choose(w.command));
    const auto found = Shell(std::string("timeout 30 ") + XDOTOOL +
                             " search --sync --onlyvisible --name '^" + w.title + "$'");
    ASSERT_TRUE(found.has_value()) << w.title << " did not appear";
    const std::string secondary = found->substr(0, found->find('\n'));

    EXPECT_EQ(Property(secondary, "WM_TRANSIENT_FOR"), std::vector<std::string>{window_});
    // Flags, functions, decorations: a window manager offers the functions that are set.
    const std::vector<std::string> motif = Property(secondary, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    const unsigned long flags = std::stoul(motif[0]);
    const unsigned long functions = std::stoul(motif[1]);
    constexpr unsigned long functions_given = 1, minimise = 8, maximise = 16;
    ASSERT_TRUE(flags & functions_given);
    EXPECT_EQ(functions & minimise, 0u);
    if (w.fixed_size) {
        EXPECT_EQ(functions & maximise, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheMenu, SecondaryWindow,
                         testing::Values(secondary_window{"Запутать", 0, true},
                                         secondary_window{"Справка", 3, false}),
                         [](const testing::TestParamInfo<secondary_window>& info) {
                             return info.param.fixed_size ? std::string("ScrambleDialog")
                                                          : std::string("HelpWindow");
                         });

} // namespace
