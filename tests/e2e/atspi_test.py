#!/usr/bin/env python3
"""The desktop program as a screen reader sees it, through AT-SPI.

    dbus-run-session -- python3 atspi_test.py <Xvfb> <xdotool> <program>

Starts the program on a virtual X display of its own (Xvfb picks a free display number), reads its
accessibility tree over the session's AT-SPI bus, prints the main window's tree, and checks: the
picture is named and says its keys; every control of the main window, the scramble dialog and the
help window has a name; the scramble dialog's field is named by its label and the help text by
the window's caption. The help is opened through its menu command's own AT-SPI action, as a screen
reader opens it; the scramble dialog, modal, from the keyboard (F10, Enter), since the action's
caller would wait for the dialog to close. Exits 0 only when every check passed.
"""
import os
import subprocess
import sys
import time

import pyatspi

xvfb, xdotool, program = sys.argv[1:4]
failures = 0


def check(condition, what):
    global failures
    print(('ok   ' if condition else 'FAIL ') + what, flush=True)
    if not condition:
        failures += 1


def until(find, what, seconds=30):
    """What find returns once it returns something, within a limit; the tree fills as it comes."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError('not found within %d s: %s' % (seconds, what))


def children(node):
    try:
        return [node.getChildAtIndex(k) for k in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def line(node, depth):
    text = '  ' * depth + node.getRoleName()
    if node.name:
        text += ' "%s"' % node.name
    if node.description:
        text += ' (%s)' % node.description
    return text


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == os.path.basename(program):
            return app
    return None


def window(app, title):
    for node in children(app):
        if node is not None and node.name == title and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


# Roles that hold controls rather than being one; they need no name of their own.
containers = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
              pyatspi.ROLE_WINDOW, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SCROLL_BAR}


def unnamed(top):
    return [line(node, 0) for node, _ in walk(top)
            if node.getRole() not in containers and not node.name]


# The server says the number of the display it found free on its standard output.
server = subprocess.Popen([xvfb, '-displayfd', '1', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                          stdout=subprocess.PIPE)
display = ':' + server.stdout.readline().decode().strip()
if display == ':':
    sys.exit('Xvfb did not start')
env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
game = subprocess.Popen([program], env=env)
try:
    app = until(application, 'the program on the AT-SPI bus')
    main = until(lambda: window(app, 'Кубик Зорвана'), 'the main window')
    until(lambda: any(n.getRole() == pyatspi.ROLE_MENU_ITEM for n, _ in walk(main)), 'the menu commands')
    print('The main window as AT-SPI shows it:')
    for node, depth in walk(main):
        print('  ' + line(node, depth))

    pictures = [n for n, _ in walk(main) if n.name == 'Кубик']
    check(len(pictures) == 1, 'one control of the main window is named Кубик')
    if pictures:
        check('F10' in pictures[0].description and 'Shift' in pictures[0].description,
              'the picture describes its keys: ' + pictures[0].description)
    check(not unnamed(main), 'every control of the main window has a name %s' % unnamed(main))
    commands = {n.name: n for n, _ in walk(main) if n.getRole() == pyatspi.ROLE_MENU_ITEM}
    check(sorted(commands) == sorted(['Запутать', 'Размер (собрать)', 'Случайные повороты', 'Справка']),
          'the menu bar offers the four commands by name: %s' % sorted(commands))

    for command, field_role, field_name in [('Запутать', pyatspi.ROLE_SPIN_BUTTON,
                                             'Запутать числом поворотов :'),
                                            ('Справка', pyatspi.ROLE_TEXT, 'Справка')]:
        if command == 'Справка':
            commands[command].queryAction().doAction(0)
        else:
            subprocess.run([xdotool, 'key', 'F10', 'Return'], env=env, check=True)
        shown = until(lambda: window(app, command), 'the window ' + command)
        until(lambda: any(n.getRole() == field_role for n, _ in walk(shown)), 'the field of ' + command)
        print('The window %s as AT-SPI shows it:' % command)
        for node, depth in walk(shown):
            print('  ' + line(node, depth))
        fields = [n.name for n, _ in walk(shown) if n.getRole() == field_role]
        check(fields == [field_name], 'the field of %s is named %s: %s' % (command, field_name, fields))
        check(not unnamed(shown), 'every control of %s has a name %s' % (command, unnamed(shown)))
        if command == 'Запутать':
            subprocess.run([xdotool, 'key', 'Escape'], env=env, check=True)
            until(lambda: window(app, command) is None, 'the scramble dialog closed')
finally:
    game.kill()
    game.wait()
    server.terminate()
    server.wait()
print('all checks passed' if failures == 0 else '%d checks failed' % failures)
sys.exit(0 if failures == 0 else 1)
