#include "x_screen.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

template <class T> struct reply_ptr {
    T* reply;
    ~reply_ptr() { std::free(reply); }
    T* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

constexpr std::uint32_t net_wm_state_remove = 0;
constexpr std::uint32_t net_wm_state_add = 1;
constexpr std::uint32_t iconic_state = 3;
constexpr std::uint32_t source_pager = 2;

} // namespace

XScreen::XScreen(const std::string& display) {
    int number = 0;
    connection_ = xcb_connect(display.c_str(), &number);
    if (xcb_connection_has_error(connection_)) {
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int k = 0; k < number && it.rem > 0; ++k) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
    width_ = it.data->width_in_pixels;
    height_ = it.data->height_in_pixels;
}

XScreen::~XScreen() {
    xcb_disconnect(connection_);
}

bool XScreen::Connected() const {
    return root_ != 0 && !xcb_connection_has_error(connection_);
}

std::uint32_t XScreen::Atom(const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    reply_ptr<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(connection_, cookie, nullptr)};
    return reply ? reply->atom : 0;
}

std::vector<std::uint32_t> XScreen::Words(std::uint32_t window, std::uint32_t property) {
    reply_ptr<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr)};
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.reply));
    return {words, words + xcb_get_property_value_length(reply.reply) / 4};
}

std::string XScreen::Text(std::uint32_t window, std::uint32_t property) {
    reply_ptr<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr)};
    if (!reply || reply->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.reply));
    return {text, text + xcb_get_property_value_length(reply.reply)};
}

std::optional<std::string> XScreen::WindowManagerName() {
    const std::vector<std::uint32_t> check = Words(root_, Atom("_NET_SUPPORTING_WM_CHECK"));
    if (check.empty()) {
        return std::nullopt;
    }
    return Text(check[0], Atom("_NET_WM_NAME"));
}

std::optional<x_client> XScreen::Client(std::uint32_t id) {
    reply_ptr<xcb_get_window_attributes_reply_t> attributes{xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, id), nullptr)};
    reply_ptr<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr)};
    reply_ptr<xcb_translate_coordinates_reply_t> at{xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id, root_, 0, 0), nullptr)};
    if (!attributes || !geometry || !at) {
        return std::nullopt; // gone meanwhile
    }
    x_client client;
    client.id = id;
    client.title = Text(id, Atom("_NET_WM_NAME"));
    if (client.title.empty()) {
        client.title = Text(id, XCB_ATOM_WM_NAME);
    }
    client.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    client.x = at->dst_x;
    client.y = at->dst_y;
    client.width = geometry->width;
    client.height = geometry->height;
    return client;
}

std::vector<x_client> XScreen::Clients() {
    std::vector<x_client> clients;
    for (const std::uint32_t id : Words(root_, Atom("_NET_CLIENT_LIST"))) {
        if (const std::optional<x_client> client = Client(id)) {
            clients.push_back(*client);
        }
    }
    return clients;
}

std::optional<x_client> XScreen::Find(const std::string& title) {
    for (const x_client& client : Clients()) {
        if (client.title == title) {
            return client;
        }
    }
    return std::nullopt;
}

x_image XScreen::Grab(std::uint32_t id) {
    const std::optional<x_client> client = Client(id);
    if (!client || !client->viewable || client->width <= 0 || client->height <= 0) {
        return {};
    }
    reply_ptr<xcb_get_image_reply_t> reply{
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0,
                                          static_cast<std::uint16_t>(client->width),
                                          static_cast<std::uint16_t>(client->height), ~0u),
                            nullptr)};
    const std::size_t count = std::size_t(client->width) * client->height;
    if (!reply || std::size_t(xcb_get_image_data_length(reply.reply)) < count * 4) {
        return {};
    }
    // A 24-bit visual in 32-bit units, blue in the low byte.
    x_image image{client->width, client->height, std::vector<std::uint32_t>(count)};
    std::memcpy(image.pixels.data(), xcb_get_image_data(reply.reply), count * 4);
    for (std::uint32_t& p : image.pixels) {
        p &= 0xFFFFFFu;
    }
    return image;
}

void XScreen::SendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t d0,
                         std::uint32_t d1, std::uint32_t d2) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = d0;
    message.data.data32[1] = d1;
    message.data.data32[2] = d2;
    message.data.data32[3] = source_pager;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

// What a window manager sends for its close box.
void XScreen::Close(std::uint32_t id) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void XScreen::Minimise(std::uint32_t id) {
    SendToRoot(id, Atom("WM_CHANGE_STATE"), iconic_state, 0, 0);
}

void XScreen::Maximise(std::uint32_t id, bool on) {
    SendToRoot(id, Atom("_NET_WM_STATE"), on ? net_wm_state_add : net_wm_state_remove,
               Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool XScreen::Maximised(std::uint32_t id) {
    const std::uint32_t vertical = Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    for (const std::uint32_t state : Words(id, Atom("_NET_WM_STATE"))) {
        if (state == vertical) {
            return true;
        }
    }
    return false;
}

void XScreen::Activate(std::uint32_t id) {
    SendToRoot(id, Atom("_NET_ACTIVE_WINDOW"), source_pager, XCB_CURRENT_TIME, 0);
}

void XScreen::Resize(std::uint32_t id, int width, int height) {
    const std::uint32_t size[] = {static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(connection_);
}

void XScreen::Move(std::uint32_t id, int x, int y) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
}

void XScreen::Sync() {
    reply_ptr<xcb_get_input_focus_reply_t> reply{
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
}
