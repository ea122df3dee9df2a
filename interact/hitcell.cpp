#include "interact/hitcell.h"

#include <cstdint>

#include "model/cube.h"
#include "model/thecube.h"

namespace {

// The products of two coordinate differences need 65 bits when the point is anywhere in the int
// range (a release far outside the picture), so they are formed in 128 bits. Only their signs are
// used afterwards, so c1*c2 and the like never have to be formed.
__extension__ using wide = __int128;

struct point {
    std::int64_t x;
    std::int64_t y;
};

// -1, 0 or +1: the sign of the cross product of the vectors from q to u and from q to v.
int cross_sign(point u, point v, point q) {
    const wide lhs = wide{u.x - q.x} * wide{v.y - q.y};
    const wide rhs = wide{u.y - q.y} * wide{v.x - q.x};
    return (lhs > rhs) - (lhs < rhs);
}

// The point k/n of the way from a to b, each coordinate divided once, truncating toward zero, so
// that it joins the same integer points as the drawn grid lines.
point interp(point a, point b, int k, int n) {
    return {(a.x * (n - k) + b.x * k) / n, (a.y * (n - k) + b.y * k) / n};
}

// Searches the n strips between the lines interp(a, b, k)-interp(d, c, k), k = 0..n, for the one
// that holds q. Returns false when q lies on a line met before the sign change.
bool find_strip(point a, point b, point c, point d, point q, int n, int& strip) {
    int before = cross_sign(a, d, q);
    for (int k = 1; k <= n; ++k) {
        const int now = cross_sign(interp(a, b, k, n), interp(d, c, k, n), q);
        const int product = before * now;
        if (product == 0) {
            return false;
        }
        if (product < 0) {
            strip = k - 1;
            return true;
        }
        before = now;
    }
    // Not reached after a passed inside test: the first and last lines lie on opposite sides.
    return false;
}

} // namespace

int hitcell(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int px, int py,
            int& row, int& col) {
    const point p1{x1, y1};
    const point p2{x2, y2};
    const point p3{x3, y3};
    const point p4{x4, y4};
    const point q{px, py};

    // Inside only if all four cross products are non-zero and of one sign; tested in this order.
    const int c1 = cross_sign(p1, p2, q);
    if (c1 * cross_sign(p2, p3, q) <= 0) {
        return 0;
    }
    if (c1 * cross_sign(p3, p4, q) <= 0) {
        return 0;
    }
    if (c1 * cross_sign(p4, p1, q) <= 0) {
        return 0;
    }

    const int n = thecube->size();

    // Columns first: col is written even when the row search then fails.
    if (!find_strip(p1, p2, p3, p4, q, n, col)) {
        return 0;
    }
    if (!find_strip(p1, p4, p3, p2, q, n, row)) {
        return 0;
    }
    return 1;
}
