#!/usr/bin/env python3
"""Builds the vehicle templates (resources/Car/CarPrebs/*.json) and their part sprites
(resources/sprites/vehicles/<Vehicle>/*.json) from the drawings in this file.

Run from the repository root:  python3 src/vehicles/templates/make_vehicle_templates.py

Every vehicle is drawn in its own body frame (units, y up, the body's origin at 0,0) as a list of
named parts. Each part becomes a child object with a sprite; the generator moves each part's
pivot to the middle of its drawing so that a part torn off tumbles about its own centre.
"""
import json
import math
import os
import shutil

ROOT = os.getcwd()
SPRITES = os.path.join(ROOT, 'resources', 'sprites', 'vehicles')
TEMPLATES = os.path.join(ROOT, 'resources', 'Car', 'CarPrebs')
PPU = 100  # sprite units per world unit
# The drawings below are made at half size; every vehicle is built at this scale so that the
# rider (about 4.3 units tall standing, 2.3 from hip to head seated) fits its seat.
S = 2.0

INK = '#2B2D42'
GLASS = '#BDE0FE66'
GLASS_EDGE = '#8ECAE6'
CHROME = '#D9DEE5'
STEEL = '#8D99AE'
DARK = '#3D405B'
BLACK = '#1D1F2E'
RUBBER = '#2B2D42'
HEAD = '#FFD166'
TAIL = '#EF476F'
WHITE = '#F8F9FA'

SMOKE = 'Car/CarPrebs/Parts/ExhaustSmoke'

# Sorting: the seated rider draws on the "Default" layer at orders 8..17 and moves to "Player"
# when thrown. Parts with a negative order sit behind the rider: they go to "Default" at orders
# 1..7 (-20 is the farthest back). The body around the rider is on "Player" from 20 up.
BEHIND, GLASS_ORDER, FRAME, PANEL, TRIM, WHEEL = -10, 21, 22, 24, 26, 30


def sorting(order):
    if order < 0:
        return 'Default', max(1, min(7, 1 + (order + 20) * 6 // 19))
    return 'Player', order


# ------------------------------------------------------------------ geometry helpers

def arc(cx, cy, r, a0, a1, n=10):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rrect(x0, y0, x1, y1, r=0.04, n=4):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return (arc(x1 - r, y0 + r, r, -90, 0, n) + arc(x1 - r, y1 - r, r, 0, 90, n) +
            arc(x0 + r, y1 - r, r, 90, 180, n) + arc(x0 + r, y0 + r, r, 180, 270, n))


def arch_height(x, arches):
    """Top of the wheel arches (cx, cy, r) at x, or -inf outside them."""
    y = -1e9
    for cx, cy, r in arches:
        if abs(x - cx) < r:
            y = max(y, cy + math.sqrt(r * r - (x - cx) ** 2))
    return y


def slab(xa, xb, lo, hi, arches=(), n=24):
    """The region between the curves lo(x) and hi(x) for x in xa..xb, with the wheel arches
    cut out of its bottom."""
    xs = {xa + (xb - xa) * i / n for i in range(n + 1)}
    for cx, cy, r in arches:
        xs |= {cx - r + 2 * r * i / 24 for i in range(25)}
    xs = sorted(x for x in xs if xa <= x <= xb)
    bottom = [(x, min(hi(x) - 0.02, max(lo(x), arch_height(x, arches)))) for x in xs]
    top = [(x, hi(x)) for x in reversed(xs)]
    return [(round(x, 4), round(y, 4)) for x, y in bottom + top]


def piecewise(points):
    """Linear interpolation through (x, y) points sorted by x."""
    def f(x):
        if x <= points[0][0]:
            return points[0][1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0 or 1)
        return points[-1][1]
    return f


def clamp(v, a, b):
    return max(a, min(b, v))


def bar(a, b, w):
    """A straight bar of width w from a to b (as a polygon)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * w / 2, dx / ln * w / 2
    return [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny),
            (a[0] - nx, a[1] - ny)]


def poly(pts, color, stroke=INK, sw=3):
    s = {'type': 'polygon', 'points': pts, 'color': color}
    if stroke:
        s['stroke'] = {'width': sw, 'color': stroke}
    return s


def circ(c, r, color, stroke=INK, sw=3):
    s = {'type': 'circle', 'center': c, 'radius': r, 'color': color}
    if stroke:
        s['stroke'] = {'width': sw, 'color': stroke}
    return s


def line(pts, w, color, closed=False):
    return {'type': 'line', 'points': pts, 'width': w, 'color': color, 'closed': closed}


def caps(a, b, r, color, stroke=INK, sw=3):
    s = {'type': 'capsule', 'a': a, 'b': b, 'radius': r, 'color': color}
    if stroke:
        s['stroke'] = {'width': sw, 'color': stroke}
    return s


def shade(hexcolor, f):
    """Darker (f < 1) or lighter (f > 1) version of #RRGGBB."""
    h = hexcolor.lstrip('#')
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if f <= 1:
        rgb = [int(c * f) for c in rgb]
    else:
        rgb = [int(c + (255 - c) * (f - 1)) for c in rgb]
    return '#%02X%02X%02X' % tuple(max(0, min(255, c)) for c in rgb)


# ------------------------------------------------------------------ vehicle model

class Part:
    def __init__(self, name, shapes, tier=None, order=PANEL):
        self.name, self.shapes, self.tier, self.order = name, shapes, tier, order


class Wheel:
    def __init__(self, name, x, y, r, mass, freq, damping=0.7, look='car', friction=1.2):
        self.name, self.x, self.y, self.r = name, x, y, r
        self.mass, self.freq, self.damping, self.look, self.friction = mass, freq, damping, look, friction


class Vehicle:
    def __init__(self, name, file, record, mass):
        self.name, self.file, self.record, self.mass = name, file, record, mass
        self.parts, self.wheels = [], []
        self.body = []          # collider outline
        self.chair, self.walls = [], []  # (name, x0, y0, x1, y1)
        self.outcar = None      # (x0, y0, x1, y1)
        self.spawn = (0, 0)
        self.arrow = (0, 1.5)
        self.com = (0, 0)
        self.exhaust = (0, 0)
        self.crazy = False
        self.friction = 0.6
        self.wheel_order = WHEEL

    def add(self, name, shapes, tier=None, order=PANEL):
        self.parts.append(Part(name, shapes if isinstance(shapes, list) else [shapes], tier, order))


def shape_points(s):
    if s['type'] == 'polygon' or s['type'] == 'line':
        return list(s['points'])
    if s['type'] == 'circle':
        (x, y), r = s['center'], s['radius']
        return [(x - r, y - r), (x + r, y + r)]
    if s['type'] == 'capsule':
        (ax, ay), (bx, by), r = s['a'], s['b'], s['radius']
        return [(min(ax, bx) - r, min(ay, by) - r), (max(ax, bx) + r, max(ay, by) + r)]
    return []


def to_px(s, ox, oy):
    out = dict(s)
    f = lambda p: [round((p[0] - ox) * PPU, 1), round((p[1] - oy) * PPU, 1)]
    if s['type'] in ('polygon', 'line'):
        out['points'] = [f(p) for p in s['points']]
    elif s['type'] == 'circle':
        out['center'] = f(s['center'])
        out['radius'] = round(s['radius'] * PPU, 1)
    elif s['type'] == 'capsule':
        out['a'], out['b'] = f(s['a']), f(s['b'])
        out['radius'] = round(s['radius'] * PPU, 1)
    return out


def dedupe(points, closed):
    out = []
    for p in points:
        if not out or abs(p[0] - out[-1][0]) > 0.05 or abs(p[1] - out[-1][1]) > 0.05:
            out.append(p)
    while closed and len(out) > 2 and abs(out[0][0] - out[-1][0]) <= 0.05 and abs(out[0][1] - out[-1][1]) <= 0.05:
        out.pop()
    return out


def write_sprite(path, shapes, ox, oy):
    px = [to_px(s, ox, oy) for s in shapes]
    for s in px:
        if s['type'] == 'polygon':
            s['points'] = dedupe(s['points'], True)
        elif s['type'] == 'line':
            s['points'] = dedupe(s['points'], s.get('closed', False))
    doc = {'pixelsPerUnit': PPU, 'pivot': [0, 0], 'shapes': px}
    full = os.path.join(SPRITES, path + '.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(doc, f, separators=(',', ':'))
        f.write('\n')


def wheel_shapes(r, look):
    """A wheel drawn about its centre: tyre, rim, spokes and hub (the spokes show it turn)."""
    if look == 'track':  # tank road wheel
        return [circ((0, 0), r, '#4A4E69'), circ((0, 0), r * 0.72, '#6B705C'),
                circ((0, 0), r * 0.3, DARK)] + \
               [circ((r * 0.5 * math.cos(math.radians(a)), r * 0.5 * math.sin(math.radians(a))),
                     r * 0.07, '#A5A58D', None) for a in range(0, 360, 60)]
    tread = '#3A3D55'
    rim = CHROME if look != 'dark' else '#7209B7'
    shapes = [circ((0, 0), r, RUBBER, BLACK, 3),
              line(arc(0, 0, r * 0.86, 0, 360, 28), max(2, r * 8), tread, True)]
    if look == 'monster':
        shapes += [line([(r * 0.93 * math.cos(math.radians(a)), r * 0.93 * math.sin(math.radians(a))),
                         (r * 1.0 * math.cos(math.radians(a + 8)), r * 1.0 * math.sin(math.radians(a + 8)))],
                        10, BLACK) for a in range(0, 360, 20)]
    rim_r = r * (0.55 if look != 'bike' else 0.78)
    shapes.append(circ((0, 0), rim_r, rim if look != 'bike' else RUBBER, INK, 3))
    spokes = 5 if look != 'bike' else 6
    for i in range(spokes):
        a = math.radians(90 + i * 360 / spokes)
        shapes.append(line([(0, 0), (rim_r * 0.9 * math.cos(a), rim_r * 0.9 * math.sin(a))],
                           max(3, r * (14 if look != 'bike' else 6)), STEEL if look != 'dark' else '#B5179E'))
    shapes.append(circ((0, 0), max(0.05, r * 0.18), STEEL if look != 'dark' else BLACK, INK, 2))
    return shapes


# ------------------------------------------------------------------ template writer

def obj(name, pos, components=None, children=None, layer='Car', tag=None, active=True):
    o = {'name': name, 'layer': layer, 'position': [round(pos[0], 4), round(pos[1], 4)]}
    if tag:
        o['tag'] = tag
    if not active:
        o['active'] = False
    if components:
        o['components'] = components
    if children:
        o['children'] = children
    return o


def box_child(name, x0, y0, x1, y1, tag=None, trigger=False):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    c = {'type': 'BoxCollider2D', 'size': [round(x1 - x0, 4), round(y1 - y0, 4)]}
    if trigger:
        c['isTrigger'] = True
    else:
        c['friction'] = 0.5
    return obj(name, (cx, cy), [c], tag=tag)


def scale_shape(sh, k):
    out = dict(sh)
    sp = lambda p: (p[0] * k, p[1] * k)
    if sh['type'] in ('polygon', 'line'):
        out['points'] = [sp(p) for p in sh['points']]
    if sh['type'] == 'circle':
        out['center'] = sp(sh['center'])
    if sh['type'] == 'capsule':
        out['a'], out['b'] = sp(sh['a']), sp(sh['b'])
    if 'radius' in sh:
        out['radius'] = sh['radius'] * k
    if 'width' in sh:
        out['width'] = sh['width'] * k
    if 'stroke' in sh:
        out['stroke'] = dict(sh['stroke'], width=sh['stroke']['width'] * k)
    return out


def scale_vehicle(v, k):
    sp = lambda p: (p[0] * k, p[1] * k)
    for p in v.parts:
        p.shapes = [scale_shape(sh, k) for sh in p.shapes]
    for w in v.wheels:
        w.x, w.y, w.r = w.x * k, w.y * k, w.r * k
    v.body = [sp(p) for p in v.body]
    v.chair = [(n, a * k, b * k, c * k, d * k) for (n, a, b, c, d) in v.chair]
    v.walls = [(n, a * k, b * k, c * k, d * k) for (n, a, b, c, d) in v.walls]
    if v.outcar:
        v.outcar = tuple(x * k for x in v.outcar)
    v.spawn, v.arrow, v.com, v.exhaust = sp(v.spawn), sp(v.arrow), sp(v.com), sp(v.exhaust)


def build(v):
    scale_vehicle(v, S)
    sprite_dir = v.name
    children = []
    tiers = {0: [], 1: [], 2: [], 'special': []}
    for p in v.parts:
        pts = [q for s in p.shapes for q in shape_points(s)]
        xs, ys = [q[0] for q in pts], [q[1] for q in pts]
        ox, oy = round((min(xs) + max(xs)) / 2, 3), round((min(ys) + max(ys)) / 2, 3)
        write_sprite(f'{sprite_dir}/{p.name}', p.shapes, ox, oy)
        layer, order = sorting(p.order)
        children.append(obj(p.name, (ox, oy), [{
            'type': 'SpriteRenderer', 'sprite': f'vehicles/{sprite_dir}/{p.name}',
            'sortingLayerName': layer, 'sortingOrder': order}]))
        if p.tier is not None:
            tiers[p.tier].append(p.name)
    for w in v.wheels:
        write_sprite(f'{sprite_dir}/{w.name}', wheel_shapes(w.r, w.look), 0, 0)
        layer, order = sorting(v.wheel_order)
        children.append(obj(w.name, (w.x, w.y), [
            {'type': 'Rigidbody2D', 'mass': w.mass, 'angularDrag': 0.05},
            {'type': 'CircleCollider2D', 'radius': w.r, 'friction': w.friction, 'density': 1},
            {'type': 'SpriteRenderer', 'sprite': f'vehicles/{sprite_dir}/{w.name}',
             'sortingLayerName': layer, 'sortingOrder': order}]))
    for (name, x0, y0, x1, y1) in v.chair:
        children.append(box_child(name, x0, y0, x1, y1, tag='WallChair'))
    for (name, x0, y0, x1, y1) in v.walls:
        children.append(box_child(name, x0, y0, x1, y1, tag='WallChair'))
    if v.outcar:
        children.append(box_child('OutCarZone', *v.outcar, tag='OUTCAR', trigger=True))
    children.append(obj('PlayerSpawn', v.spawn))
    children.append(obj('ArrowPoint', v.arrow))
    children.append(obj('CenterOfMass', v.com))
    children.append(obj('Exhaust', v.exhaust))

    joints = [{'type': 'WheelJoint2D', 'connectedBody': w.name, 'anchor': [w.x, w.y],
               'suspension': {'dampingRatio': w.damping, 'frequency': w.freq, 'angle': 90},
               'useMotor': False, 'motor': {'motorSpeed': 0, 'maxMotorTorque': 10000}}
              for w in v.wheels]
    components = [
        {'type': 'Rigidbody2D', 'mass': v.mass, 'angularDrag': 0.5,
         'collisionDetection': 'Continuous'},
        {'type': 'PolygonCollider2D', 'points': [[round(x, 3), round(y, 3)] for x, y in v.body],
         'friction': v.friction},
        {'type': 'SimpleCarController', 'MyCarInfo': v.record, '_Carbroken': '.',
         'postionInstantPlayer': 'PlayerSpawn', 'PositionArrow': 'ArrowPoint',
         'Chair': [c[0] for c in v.chair], 'wall': [w[0] for w in v.walls]},
        {'type': 'WheelJointCarMovement', 'centerOfMass': 'CenterOfMass',
         'TWheels': [w.name for w in v.wheels]},
    ] + joints + [
        {'type': 'CarbrokenController', 'ListSpecial': tiers['special'],
         'ListObjectNormalDame': tiers[0], 'ListObjectNormalDame1': tiers[1],
         'ListObjectNormalDame2': tiers[2]},
        {'type': 'CarParticleController', 'ParticleSmokoEffect': SMOKE,
         'TransFormParticle': 'Exhaust'},
    ]
    if v.crazy:
        components.append({'type': 'CrazyMotor', 'FronWheel': v.wheels[-1].name})
    # Wheels touch y = 0 at the template's own position.
    lift = max(w.r - w.y for w in v.wheels)
    doc = obj(v.name, (0, lift), components, children)
    with open(os.path.join(TEMPLATES, v.file + '.json'), 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')
    n = sum(len(t) for t in tiers.values())
    print(f'{v.file}: {len(v.parts)} parts ({len(tiers[0])}/{len(tiers[1])}/{len(tiers[2])} tiers, '
          f'{len(tiers["special"])} special), {len(v.wheels)} wheels, {n} breakable')


# ------------------------------------------------------------------ cars

def car(v, c):
    """A car from a profile `c` (see the callers for the keys)."""
    col, dk, lt = c['color'], shade(c['color'], 0.78), shade(c['color'], 1.35)
    xr, xf, ys = c['rear'], c['front'], c['sill']
    yb, yh, yt, yr = c['belt'], c['hood'], c['trunk'], c['roof']
    c0, c1, c2, c3 = c['cabin']
    wr, wf = c['wheels']
    arches = [(wr[0], wr[1], wr[2] + 0.08), (wf[0], wf[1], wf[2] + 0.08)]
    xd0, xd1, xd2 = c['doors']
    lid = 0.1  # thickness of hood and trunk lids
    nose = c.get('nose', 0.2)
    raw_top = piecewise([(xr, yt), (c0, yb), (c3, yb), (xf, yh)])

    def top(x):  # the lower body's top edge, rounded at both ends
        y = raw_top(x)
        if x > xf - nose:
            y -= (x - (xf - nose)) ** 2 * 2.5
        if x < xr + nose:
            y -= ((xr + nose) - x) ** 2 * 2.5
        return y

    def bottom(x):
        y = ys
        if x > xf - nose:
            y += (x - (xf - nose)) ** 2 * 3
        if x < xr + nose:
            y += ((xr + nose) - x) ** 2 * 3
        return y

    gh = piecewise([(c0, yb), (c1, yr), (c2, yr), (c3, yb)])
    panel = lambda pts: poly(pts, col)
    crease = lambda xa, xb: line([(xa, (ys + yb) / 2 + 0.02), (xb, (ys + yb) / 2 + 0.02)], 4, lt)
    # --- lower body
    v.add('RearQuarter', [panel(slab(xr, xd0, bottom, lambda x: top(x) - lid * clamp((c0 - x) / 0.1, 0, 1), arches)),
                          crease(xr + 0.25, xd0 - 0.04)], 2)
    v.add('Trunk', panel(slab(xr + 0.02, c0, lambda x: top(x) - lid, top)), 2)
    front_x0 = xd1 if xd1 is not None else xd0
    if xd1 is not None:
        v.add('RearDoor', [panel(slab(xd0, xd1, bottom, top, arches)), crease(xd0 + 0.04, xd1 - 0.04)], 2)
        v.add('RearHandle', poly(rrect(xd1 - 0.24, yb - 0.13, xd1 - 0.08, yb - 0.08, 0.02), CHROME, INK, 2), 0, TRIM)
    v.add('FrontDoor', [panel(slab(front_x0, xd2, bottom, top, arches)), crease(front_x0 + 0.04, xd2 - 0.04)], 1)
    v.add('FrontHandle', poly(rrect(xd2 - 0.28, yb - 0.13, xd2 - 0.12, yb - 0.08, 0.02), CHROME, INK, 2), 0, TRIM)
    v.add('FrontFender', [panel(slab(xd2, xf, bottom, lambda x: top(x) - lid * clamp((x - c3) / 0.1, 0, 1), arches)),
                          crease(xd2 + 0.04, xf - 0.3)], 1)
    v.add('Hood', panel(slab(c3, xf - 0.02, lambda x: top(x) - lid, top)), 1)
    v.add('SideSkirt', poly(rrect(xd0 - 0.02, ys - 0.04, xd2 + 0.02, ys + 0.06, 0.03), dk), 1, TRIM)
    v.add('RearBumper', poly(rrect(xr - 0.07, ys - 0.02, xr + 0.24, ys + 0.22, 0.09), DARK), 1, TRIM)
    v.add('FrontBumper', poly(rrect(xf - 0.22, ys - 0.02, xf + 0.08, ys + 0.2, 0.09), DARK), 0, TRIM)
    # --- glass and pillars
    bx = xd1 if xd1 is not None else c1 + (c2 - c1) * 0.35
    glass_lo = lambda x: yb + 0.03
    glass_hi = lambda x: max(yb + 0.05, gh(x) - 0.05)
    if c.get('open_top'):
        cage = c.get('cage', BLACK)
        v.add('Windshield', poly(bar((c3 - 0.08, yb + 0.04), (c2 - 0.02, yr - 0.28), 0.07), GLASS_EDGE, None), 1, GLASS_ORDER)
        v.add('APillar', poly(bar((c3 + 0.02, yb + 0.02), (c2 + 0.02, yr - 0.26), 0.08), col), 'special', FRAME)
        if c.get('cage_top', True):
            v.add('Roof', [poly(bar((c1 - 0.02, yb), (c1 + 0.12, yr), 0.08), cage),
                           poly(bar((c1 + 0.1, yr - 0.02), (c2 - 0.1, yr - 0.1), 0.07), cage)], 'special', FRAME)
        else:
            v.add('Roof', poly(bar((c1 - 0.02, yb), (c1 + 0.08, yr), 0.1), cage), 'special', FRAME)
        v.add('RollBar', poly(bar((c1 + 0.45, yb), (c1 + 0.5, yr - 0.05), 0.07), cage), 2, FRAME)
        v.add('Canvas', poly([(c0 - 0.02, yb + 0.02), (c1 + 0.05, yb + 0.02), (c1 + 0.1, yr - 0.32),
                              (c0 + 0.05, yr - 0.45)], shade(col, 0.6)), 2, BEHIND - 3)
    else:
        v.add('RearWindow', poly(slab(c0 + 0.08, bx - 0.05, glass_lo, glass_hi), GLASS, GLASS_EDGE, 2), 2, GLASS_ORDER)
        v.add('FrontWindow', poly(slab(bx + 0.05, c3 - 0.1, glass_lo, glass_hi), GLASS, GLASS_EDGE, 2), 1, GLASS_ORDER)
        v.add('Windshield', poly(bar((c3 - 0.1, yb + 0.04), (c2 - 0.02, yr - 0.06), 0.05), GLASS_EDGE, None), 1, GLASS_ORDER)
        v.add('Roof', poly(bar((c1 - 0.06, yr), (c2 + 0.06, yr), 0.1), col), 'special', FRAME)
        v.add('APillar', poly(bar((c3 + 0.02, yb + 0.02), (c2 + 0.02, yr - 0.02), 0.09), col), 'special', FRAME)
        v.add('CPillar', poly([(c0 - 0.06, yb + 0.02), (c0 + 0.1, yb + 0.02), (c1 + 0.08, yr - 0.04),
                               (c1 - 0.06, yr - 0.04)], col), 2, FRAME)
        v.add('BPillar', poly(rrect(bx - 0.05, yb - 0.01, bx + 0.05, gh(bx) - 0.02, 0.02), dk), 2, FRAME)
    # --- lights and trim
    hy = top(xf - 0.05)
    v.add('Headlight', poly([(xf - 0.2, hy - 0.13), (xf + 0.01, hy - 0.12), (xf - 0.01, hy - 0.03),
                             (xf - 0.22, hy - 0.05)], HEAD, INK, 2), 0, TRIM)
    ty = top(xr + 0.05)
    v.add('Taillight', poly(rrect(xr - 0.01, ty - 0.2, xr + 0.1, ty - 0.05, 0.02), TAIL, INK, 2), 1, TRIM)
    v.add('Grille', [poly(rrect(xf - 0.07, ys + 0.23, xf + 0.04, hy - 0.15, 0.02), BLACK, INK, 2)] +
          [line([(xf - 0.06, y), (xf + 0.03, y)], 2, STEEL) for y in
           [ys + 0.27 + i * 0.04 for i in range(max(1, int((hy - 0.18 - ys - 0.27) / 0.04) + 1))]], 0, TRIM)
    v.add('Mirror', [poly([(c3 - 0.08, yb + 0.06), (c3 + 0.08, yb + 0.08), (c3 + 0.08, yb + 0.19),
                           (c3 - 0.05, yb + 0.17)], dk, INK, 2)], 0, TRIM)
    v.add('Exhaust', [caps((xr - 0.12, ys + 0.02), (xr + 0.25, ys + 0.02), 0.045, STEEL, INK, 2)], 1, BEHIND)
    v.add('FuelCap', circ((xd0 - 0.3, (ys + yb) / 2 + 0.1), 0.055, dk, INK, 2), 0, TRIM)
    v.add('Wiper', line([(c3 - 0.12, yb + 0.06), (c3 - 0.3, yb + 0.24)], 4, BLACK), 0, GLASS_ORDER + 1)
    # --- inside
    seat_x, seat_y = c['seat']
    v.add('SeatBack', [poly([(seat_x - 0.34, seat_y - 0.04), (seat_x - 0.2, seat_y - 0.04),
                             (seat_x - 0.14, seat_y + 0.5), (seat_x - 0.28, seat_y + 0.56)], DARK),
                       poly(rrect(seat_x - 0.3, seat_y - 0.12, seat_x + 0.2, seat_y - 0.01, 0.04), DARK)], 2, BEHIND - 1)
    v.add('Dashboard', poly([(c3 - 0.55, yb - 0.06), (c3 - 0.05, yb - 0.06), (c3 - 0.05, yb + 0.05),
                             (c3 - 0.45, yb + 0.12)], BLACK), 2, BEHIND)
    sw = (c3 - 0.42, yb + 0.22)
    v.add('SteeringWheel', [line([(c3 - 0.28, yb + 0.05), sw], 6, BLACK),
                            caps((sw[0] - 0.02, sw[1] - 0.1), (sw[0] + 0.02, sw[1] + 0.1), 0.03, DARK, INK, 2)], 2, BEHIND + 1)
    v.add('FrameRear', poly(rrect(xr + 0.2, ys - 0.05, (xr + xf) / 2, ys + 0.07, 0.03), '#4A4E69'), 2, BEHIND - 3)
    v.add('FrameFront', poly(rrect((xr + xf) / 2, ys - 0.05, xf - 0.2, ys + 0.07, 0.03), '#4A4E69'), 2, BEHIND - 3)
    v.add('Engine', [poly(rrect(c3 - 0.05, ys + 0.04, xf - 0.3, yb - 0.12, 0.06), '#6C757D'),
                     line([(c3 + 0.05, (ys + yb) / 2 - 0.02), (xf - 0.4, (ys + yb) / 2 - 0.02)], 4, '#495057')], 2, BEHIND - 2)
    # --- the body's own collider: lower body with the cabin floor dropped for the rider
    fl = c['floor']
    dash = max(c3 - 0.45, seat_x + 0.66)
    v.body = [(xr, ys + 0.1), (xr + 0.1, ys), (xf - 0.1, ys), (xf + 0.08, ys + 0.12), (xf + 0.08, top(xf) - 0.02),
              (xf - 0.3, top(xf - 0.3)), (dash + 0.15, yb + 0.02), (dash + 0.15, fl), (seat_x - 0.34, fl),
              (seat_x - 0.34, yb), (xr + 0.2, top(xr + 0.2)), (xr, top(xr))]
    v.chair = [('Seat', seat_x - 0.3, seat_y - 0.12, seat_x + 0.2, seat_y - 0.02),
               ('SeatRest', seat_x - 0.34, seat_y - 0.02, seat_x - 0.22, seat_y + 0.5)]
    v.walls = [('DashWall', dash, max(yb, seat_y) + 0.12, dash + 0.15, max(yb, seat_y) + 0.7)]
    v.outcar = (seat_x - 0.4, fl, c3 - 0.1, max(yr, seat_y + 1.2) + 0.15)
    v.spawn = (seat_x, seat_y)
    v.arrow = (seat_x + 0.3, yr + 0.55)
    v.com = (0.1, min(wr[1], wf[1]))  # at the axles: a low centre keeps the nose down
    v.exhaust = (xr - 0.14, ys + 0.02)
    for name, (x, y, r) in (('WheelBack', wr), ('WheelFront', wf)):
        v.wheels.append(Wheel(name, x, y, r, c['wheel_mass'], c['freq'], 0.7, c.get('look', 'car')))


def standart():
    v = Vehicle('Standart', '01_Standart', 'Car/Carinfo/01_Standart', 40)
    car(v, dict(color='#E63946', rear=-2.1, front=2.1, sill=-0.38, belt=0.26, hood=0.2, trunk=0.24,
                roof=1.36, cabin=(-1.5, -1.05, 0.45, 1.08), wheels=((-1.32, -0.4, 0.42), (1.36, -0.4, 0.42)),
                doors=(-0.95, 0.0, 0.95), seat=(-0.5, 0.2), floor=-0.32, wheel_mass=4, freq=5))
    col = '#E63946'
    v.add('Antenna', [line([(-1.6, 0.22), (-1.95, 0.85)], 3, BLACK), circ((-1.95, 0.85), 0.03, BLACK, None)], 0, TRIM)
    v.add('Spoiler', [line([(-1.98, 0.16), (-1.98, 0.27)], 4, BLACK),
                      poly([(-2.14, 0.26), (-1.78, 0.27), (-1.76, 0.33), (-2.12, 0.32)], shade(col, 0.78))], 0, TRIM)
    v.add('Stripe', poly([(-0.9, 0.06), (0.92, 0.06), (0.92, 0.1), (-0.9, 0.1)], WHITE, None), 1, TRIM)
    v.add('RoofRack', [line([(-0.95, 1.47), (0.35, 1.47)], 5, BLACK),
                       line([(-0.75, 1.41), (-0.75, 1.47)], 5, BLACK), line([(0.15, 1.41), (0.15, 1.47)], 5, BLACK)],
          'special', FRAME)
    return v


def suv():
    v = Vehicle('SUV', '02_SUV', 'Car/Carinfo/02_SUV', 50)
    car(v, dict(color='#2A9D8F', rear=-2.2, front=2.15, sill=-0.28, belt=0.45, hood=0.38, trunk=0.45,
                roof=1.62, cabin=(-2.05, -1.95, 0.55, 1.15), wheels=((-1.4, -0.35, 0.5), (1.42, -0.35, 0.5)),
                doors=(-0.95, 0.05, 0.95), seat=(-0.35, 0.42), floor=-0.12, wheel_mass=5, freq=4.5))
    v.add('RoofRack', [line([(-1.9, 1.74), (0.45, 1.74)], 6, BLACK)] +
          [line([(x, 1.67), (x, 1.74)], 5, BLACK) for x in (-1.7, -0.7, 0.3)], 'special', FRAME)
    v.add('SpareWheel', [circ((-2.32, 0.35), 0.3, RUBBER, BLACK), circ((-2.32, 0.35), 0.15, CHROME)], 1, TRIM)
    v.add('BullBar', [line([(2.2, -0.25), (2.3, 0.2), (2.05, 0.32)], 7, STEEL)], 0, TRIM + 1)
    return v


def jeep():
    v = Vehicle('JeepCar', '04_JeepCar', 'Car/Carinfo/04_JeepCar', 45)
    car(v, dict(color='#6A994E', rear=-2.0, front=2.0, sill=-0.22, belt=0.38, hood=0.36, trunk=0.38,
                roof=1.55, cabin=(-1.6, -1.35, 0.62, 0.85), wheels=((-1.3, -0.38, 0.52), (1.3, -0.38, 0.52)),
                doors=(-0.75, None, 0.7), seat=(-0.3, 0.36), floor=-0.16, wheel_mass=5, freq=4, look='car',
                open_top=True, nose=0.1))
    v.add('SpareWheel', [circ((-2.12, 0.45), 0.34, RUBBER, BLACK), circ((-2.12, 0.45), 0.17, '#A7C957')], 1, TRIM)
    v.add('Winch', poly(rrect(1.95, -0.25, 2.2, -0.05, 0.04), DARK), 0, TRIM)
    v.add('LightBar', [poly(rrect(-0.9, 1.58, 0.1, 1.66, 0.03), DARK)] +
          [circ((x, 1.62), 0.035, HEAD, None) for x in (-0.75, -0.5, -0.25, 0.0)], 'special', FRAME)
    return v


def sport():
    v = Vehicle('SportCar', '06_SportCar', 'Car/Carinfo/06_SportCar', 35)
    car(v, dict(color='#FFBE0B', rear=-2.2, front=2.3, sill=-0.4, belt=0.1, hood=0.0, trunk=0.12,
                roof=0.8, cabin=(-1.25, -1.0, 0.3, 0.95), wheels=((-1.4, -0.42, 0.38), (1.45, -0.42, 0.38)), nose=0.35,
                doors=(-0.8, None, 0.7), seat=(-0.45, 0.18), floor=-0.36, wheel_mass=3.5, freq=6,
                open_top=True, cage=shade('#FFBE0B', 0.6), cage_top=False))
    v.add('Spoiler', [poly([(-2.25, 0.35), (-1.75, 0.35), (-1.72, 0.42), (-2.28, 0.42)], BLACK),
                      line([(-2.0, 0.12), (-2.0, 0.35)], 6, BLACK)], 'special', FRAME)
    v.add('Stripe', poly([(-2.1, 0.04), (2.1, -0.04), (2.1, 0.0), (-2.1, 0.08)], BLACK, None), 1, TRIM)
    v.add('Splitter', poly([(1.8, -0.46), (2.35, -0.46), (2.35, -0.4), (1.8, -0.4)], BLACK), 0, TRIM)
    return v


def dark():
    v = Vehicle('DarkCar', '10_DarkCar', 'Car/Carinfo/10_DarkCar', 42)
    car(v, dict(color='#33334D', rear=-2.25, front=2.25, sill=-0.38, belt=0.18, hood=0.15, trunk=0.2,
                roof=1.36, cabin=(-1.55, -0.95, 0.3, 1.05), wheels=((-1.4, -0.42, 0.44), (1.45, -0.42, 0.44)),
                doors=(-0.8, None, 0.75), seat=(-0.45, 0.2), floor=-0.32, wheel_mass=4, freq=5.5, look='dark'))
    v.add('NeonStrip', poly([(-1.9, -0.34), (1.9, -0.34), (1.9, -0.3), (-1.9, -0.3)], '#B5179E', None), 0, TRIM + 1)
    v.add('Scoop', poly([(0.9, 0.2), (1.4, 0.19), (1.35, 0.3), (1.05, 0.3)], BLACK), 'special', FRAME)
    v.add('Flames', [poly([(1.0, -0.1), (1.9, -0.05), (1.5, 0.0), (1.7, 0.06), (1.2, 0.04), (1.35, 0.1), (0.9, 0.05)],
                          '#7209B7', None)], 1, TRIM)
    v.add('Spoiler', poly([(-2.3, 0.3), (-1.85, 0.3), (-1.85, 0.36), (-2.3, 0.36)], BLACK), 0, TRIM)
    return v


def optimus():
    """A cab-over truck in red and blue."""
    v = Vehicle('OptimusCar', '09_OptimusCar', 'Car/Carinfo/09_OptimusCar', 70)
    red, blue = '#D62828', '#1D3557'
    car(v, dict(color=red, rear=-2.4, front=2.2, sill=-0.25, belt=0.55, hood=0.55, trunk=0.5,
                roof=1.85, cabin=(-0.45, -0.35, 1.6, 2.0), wheels=((-1.55, -0.42, 0.55), (1.35, -0.42, 0.55)),
                doors=(-0.3, None, 1.05), seat=(0.45, 0.6), floor=0.08, wheel_mass=6, freq=4))
    v.wheels.insert(1, Wheel('WheelMiddle', -0.4, -0.42, 0.55, 6, 4))
    v.add('Stripes', [poly([(-2.3, 0.1), (2.1, 0.1), (2.1, 0.22), (-2.3, 0.22)], blue, None),
                      poly([(0.2, 0.3), (1.9, 0.3), (2.0, 0.45), (0.3, 0.45)], blue, None)], 1, TRIM)
    v.add('Stack', [caps((-0.55, 0.5), (-0.55, 2.3), 0.07, CHROME), circ((-0.55, 2.35), 0.08, BLACK)], 'special', FRAME)
    v.add('TankFuel', [caps((-1.2, -0.1), (-0.65, -0.1), 0.13, CHROME)], 0, TRIM)
    v.add('Horn', [poly([(0.1, 1.97), (0.7, 1.97), (0.7, 2.03), (0.1, 2.05)], CHROME)], 0, TRIM)
    v.add('Visor', poly([(-0.3, 1.85), (1.7, 1.85), (1.8, 1.92), (-0.3, 1.96)], blue), 'special', FRAME)
    return v


def monster():
    v = Vehicle('MonterStruck', '05_MonterStruck', 'Car/Carinfo/05_MonterStruck', 60)
    col = '#3A86FF'
    car(v, dict(color=col, rear=-2.3, front=2.2, sill=0.1, belt=0.65, hood=0.62, trunk=0.62,
                roof=1.9, cabin=(-0.95, -0.85, 0.6, 1.1), wheels=((-1.55, -0.55, 1.0), (1.6, -0.55, 1.0)),
                doors=(-0.85, None, 0.8), seat=(-0.3, 0.72), floor=0.2, wheel_mass=8, freq=3, look='monster'))
    v.add('Bed', [poly([(-2.3, 0.62), (-0.95, 0.62), (-0.95, 0.75), (-2.3, 0.75)], shade(col, 0.78))], 2, PANEL)
    v.add('ShockRear', [line([(-1.55, -0.55), (-1.2, 0.15)], 10, '#FFBE0B'), line([(-1.5, -0.45), (-1.25, 0.05)], 16, CHROME)], 1, BEHIND)
    v.add('ShockFront', [line([(1.6, -0.55), (1.25, 0.15)], 10, '#FFBE0B'), line([(1.55, -0.45), (1.3, 0.05)], 16, CHROME)], 1, BEHIND)
    v.add('AxleRear', caps((-1.9, -0.55), (-1.2, -0.55), 0.07, DARK), 2, BEHIND - 1)
    v.add('AxleFront', caps((1.25, -0.55), (1.95, -0.55), 0.07, DARK), 2, BEHIND - 1)
    v.add('Lights', [poly(rrect(-0.7, 1.97, 0.4, 2.05, 0.03), DARK)] +
          [circ((x, 2.01), 0.04, HEAD, None) for x in (-0.55, -0.3, -0.05, 0.2)], 'special', FRAME)
    v.add('Flame', poly([(0.9, 0.3), (1.9, 0.35), (1.4, 0.4), (1.7, 0.48), (1.1, 0.45)], '#FB5607', None), 0, TRIM)
    return v


# ------------------------------------------------------------------ two-wheelers

def bike(v, c):
    """A two-wheeler; `sport` gives it a full fairing. Drawn behind the rider (negative
    orders), so the rider's near leg shows in front of the bike."""
    col = c['color']
    dk, lt = shade(col, 0.72), shade(col, 1.35)
    (bx, by, br), (fx, fy, fr) = c['wheels']
    sx, sy = c['seat']
    sport = c.get('sport', False)
    head = (fx - 0.34, fy + 0.86)           # steering head
    fork_mid = (fx - 0.17, fy + 0.43)
    pivot = (bx + 0.5, by + 0.27)           # swingarm pivot
    o = -20                                  # base order
    # --- frame and running gear
    v.add('FrameTop', poly(bar(head, (sx + 0.1, sy - 0.02), 0.08), DARK), 2, o)
    v.add('FrameDown', poly(bar(head, (pivot[0] + 0.55, by + 0.05), 0.08), DARK), 2, o)
    v.add('Subframe', poly(bar((sx + 0.1, sy - 0.02), (sx - 0.55, sy - 0.04), 0.06), DARK), 2, o)
    v.add('Swingarm', poly(bar(pivot, (bx, by), 0.085), STEEL), 2, o + 1)
    v.add('ChainGuard', poly(bar((pivot[0] - 0.05, pivot[1] + 0.03), (bx + 0.12, by + 0.07), 0.045), BLACK), 1, o + 2)
    v.add('Shock', [line([(pivot[0] - 0.12, pivot[1] + 0.02), (sx - 0.2, sy - 0.04)], 9, '#FFBE0B'),
                    line([(pivot[0] - 0.1, pivot[1] + 0.06), (sx - 0.18, sy - 0.1)], 4, BLACK)], 1, o + 1)
    v.add('ForkUpper', poly(bar((head[0], head[1] + 0.05), fork_mid, 0.085), DARK), 'special', o + 3)
    v.add('ForkLower', poly(bar(fork_mid, (fx, fy), 0.065), CHROME), 2, o + 3)
    eng = (pivot[0] + 0.08, by - 0.12, pivot[0] + 0.62, pivot[1] + 0.1)
    v.add('Engine', [poly(rrect(*eng, 0.08), '#6C757D'), circ((eng[0] + 0.17, eng[1] + 0.14), 0.09, '#ADB5BD', INK, 2)], 2, o + 4)
    v.add('Cylinder', [poly([(eng[0] + 0.22, eng[3] - 0.02), (eng[2] - 0.04, eng[3] - 0.02), (eng[2] + 0.04, eng[3] + 0.22),
                             (eng[0] + 0.3, eng[3] + 0.24)], '#ADB5BD')] +
          [line([(eng[0] + 0.25 + 0.015 * i, eng[3] + 0.03 + 0.045 * i), (eng[2] - 0.02 + 0.015 * i, eng[3] + 0.03 + 0.045 * i)],
                3, '#6C757D') for i in range(4)], 2, o + 5)
    v.add('ExhaustPipe', line([(eng[2] - 0.02, eng[3] + 0.12), (eng[2] + 0.02, eng[1] + 0.02),
                               (eng[0] - 0.05, eng[1] + 0.0), (bx + 0.15, sy - 0.2)], 7, CHROME), 1, o + 6)
    v.add('Muffler', caps((bx + 0.2, sy - 0.2), (bx - 0.12, sy - 0.08), 0.065, STEEL), 0, o + 7)
    v.add('Kickstand', line([(eng[0] + 0.05, eng[1] + 0.04), (eng[0] - 0.12, by - 0.32)], 5, BLACK), 0, o)
    v.add('FootpegFront', caps((eng[0] + 0.02, eng[1] + 0.16), (eng[0] - 0.14, eng[1] + 0.16), 0.028, BLACK), 0, o + 8)
    v.add('FootpegRear', caps((sx - 0.25, sy - 0.22), (sx - 0.4, sy - 0.22), 0.025, BLACK), 0, o + 8)
    v.add('RearFender', poly(arc(bx, by, br + 0.07, 55, 160, 10) + arc(bx, by, br + 0.13, 160, 55, 10), dk), 1, o + 9)
    v.add('FrontFender', poly(arc(fx, fy, fr + 0.06, 25, 135, 10) + arc(fx, fy, fr + 0.12, 135, 25, 10), col), 0, o + 9)
    # --- bodywork
    v.add('FuelTank', [poly([(sx + 0.22, sy + 0.02), (head[0] - 0.1, sy + 0.06), (head[0] + 0.02, sy + 0.2),
                             (head[0] - 0.1, sy + 0.3), (sx + 0.35, sy + 0.3), (sx + 0.2, sy + 0.16)], col),
                       line([(sx + 0.32, sy + 0.22), (head[0] - 0.12, sy + 0.24)], 6, lt)], 1, o + 10)
    v.add('SeatPad', poly([(sx - 0.5, sy + 0.02), (sx + 0.3, sy + 0.02), (sx + 0.36, sy + 0.1), (sx + 0.2, sy + 0.13),
                           (sx - 0.45, sy + 0.12), (sx - 0.55, sy + 0.08)], BLACK), 2, o + 11)
    v.add('Tail', poly([(sx - 0.4, sy - 0.08), (sx - 0.05, sy - 0.06), (sx - 0.05, sy + 0.02), (sx - 0.55, sy + 0.06),
                        (sx - 0.78, sy + 0.16), (sx - 0.74, sy + 0.06)], col), 1, o + 10)
    v.add('Taillight', poly(rrect(sx - 0.84, sy + 0.1, sx - 0.74, sy + 0.17, 0.025), TAIL, INK, 2), 0, o + 12)
    v.add('NumberPlate', poly(rrect(sx - 0.8, sy - 0.12, sx - 0.62, sy + 0.0, 0.02), WHITE, INK, 2), 0, o + 12)
    v.add('SidePanel', [poly([(sx - 0.32, sy - 0.07), (sx + 0.1, sy - 0.07), (sx + 0.02, sy - 0.3), (sx - 0.22, sy - 0.3)], dk),
                        circ((sx - 0.1, sy - 0.18), 0.06, WHITE, None)], 2, o + 12)
    v.add('Radiator', poly(rrect(head[0] - 0.26, eng[3] - 0.1, head[0] - 0.1, sy + 0.02, 0.03), BLACK), 1, o + 2)
    if sport:
        v.add('Headlight', poly([(head[0] + 0.24, head[1] - 0.18), (head[0] + 0.17, head[1] - 0.05),
                                 (head[0] + 0.08, head[1] - 0.06), (head[0] + 0.14, head[1] - 0.17)], HEAD, INK, 2), 0, o + 16)
    else:
        v.add('Headlight', [circ((head[0] + 0.13, head[1] - 0.16), 0.09, HEAD, INK, 3)], 0, o + 13)
    v.add('Indicator', poly(rrect(head[0] + 0.0, head[1] - 0.03, head[0] + 0.1, head[1] + 0.02, 0.02), '#FB8500', INK, 2), 0, o + 13)
    hb = (head[0] - 0.1, head[1] + 0.15)
    v.add('Handlebar', [line([(head[0], head[1] + 0.04), hb], 6, BLACK),
                        caps((hb[0] - 0.12, hb[1] + 0.02), hb, 0.035, BLACK)], 'special', 12)
    v.add('Mirror', [line([(hb[0] + 0.03, hb[1]), (hb[0] + 0.0, hb[1] + 0.14)], 3, BLACK),
                     poly(rrect(hb[0] - 0.06, hb[1] + 0.13, hb[0] + 0.07, hb[1] + 0.2, 0.025), STEEL, INK, 2)], 0, o + 13)
    if sport:
        h0, h1 = head
        v.add('Fairing', [poly([(h0 + 0.26, h1 - 0.2), (h0 + 0.16, h1 - 0.01), (h0 - 0.06, h1 + 0.06),
                                (h0 - 0.26, h1 - 0.14), (h0 - 0.44, h1 - 0.38), (h0 - 0.6, h1 - 0.58),
                                (h0 - 0.56, h1 - 0.86), (h0 - 0.11, h1 - 0.88), (h0 + 0.05, h1 - 0.52)], col),
                          line([(h0 - 0.5, h1 - 0.6), (h0 + 0.12, h1 - 0.12)], 6, lt),
                          line([(h0 - 0.38, h1 - 0.7), (h0 - 0.12, h1 - 0.48)], 4, dk),
                          circ((h0 - 0.3, h1 - 0.55), 0.07, WHITE, None)], 'special', o + 14)
        v.add('Windscreen', poly([(h0 + 0.16, h1 - 0.01), (h0 - 0.1, h1 + 0.24), (h0 - 0.16, h1 + 0.2),
                                  (h0 - 0.06, h1 + 0.06)], GLASS, GLASS_EDGE, 2), 0, o + 15)
        v.add('BellyPan', poly([(h0 - 0.56, h1 - 0.86), (h0 - 0.11, h1 - 0.88), (h0 - 0.05, h1 - 0.8),
                                (h0 - 0.5, h1 - 0.78)], BLACK), 1, o + 15)
    else:
        v.add('Windscreen', poly([(head[0] + 0.16, head[1] - 0.04), (head[0] + 0.06, head[1] + 0.12),
                                  (head[0] - 0.02, head[1] + 0.1), (head[0] + 0.08, head[1] - 0.06)], GLASS, GLASS_EDGE, 2), 0, o + 14)
        v.add('Airbox', poly(rrect(sx + 0.08, sy - 0.3, sx + 0.3, sy - 0.06, 0.04), BLACK), 1, o + 3)
        v.add('Sticker', poly([(sx + 0.38, sy + 0.12), (head[0] - 0.14, sy + 0.14), (head[0] - 0.14, sy + 0.17),
                               (sx + 0.38, sy + 0.15)], WHITE, None), 1, o + 11)
    # the body's collider: frame low between the wheels, a nose reaching past the front wheel
    v.body = [(pivot[0], by - 0.05), (eng[2] + 0.1, by - 0.05), (fx + fr + 0.08, fy + 0.3),
              (fx + fr + 0.08, fy + 0.55), (head[0] + 0.1, head[1] - 0.1), (head[0] - 0.3, sy - 0.08),
              (eng[0] - 0.05, eng[1] + 0.22), (pivot[0] - 0.1, pivot[1])]
    v.chair = [('Seat', sx - 0.45, sy + 0.02, sx + 0.25, sy + 0.12),
               ('SeatRest', sx - 0.6, sy + 0.12, sx - 0.48, sy + 0.4)]
    v.walls = [('BarWall', hb[0] - 0.2, hb[1] - 0.1, hb[0] - 0.08, hb[1] + 0.5)]
    v.outcar = (sx - 0.7, by - 0.1, head[0] + 0.05, sy + 1.3)
    v.spawn = (sx, sy + 0.13)
    v.arrow = (sx + 0.3, sy + 1.6)
    v.com = ((bx + fx) / 2 + 0.1, by - 0.05)
    v.exhaust = (bx - 0.15, sy - 0.07)
    v.crazy = True
    v.friction = 0.5
    v.wheels = [Wheel('WheelBack', bx, by, br, c['wheel_mass'], c['freq'], 0.7, 'bike', 1.3),
                Wheel('WheelFront', fx, fy, fr, c['wheel_mass'], c['freq'], 0.7, 'bike', 1.3)]
    v.wheel_order = -6


def motorbike():
    v = Vehicle('MotorBike', '03_MotorBike', 'Car/Carinfo/03_MotorBike', 18)
    bike(v, dict(color='#F4A261', wheels=((-0.78, -0.3, 0.38), (0.84, -0.3, 0.38)), seat=(-0.28, 0.32),
                 wheel_mass=2.5, freq=5))
    return v


def supermotor():
    v = Vehicle('SuperMotor', '08_SuperMotor', 'Car/Carinfo/08_SuperMotor', 20)
    bike(v, dict(color='#4361EE', wheels=((-0.82, -0.3, 0.37), (0.9, -0.3, 0.37)), seat=(-0.32, 0.3),
                 wheel_mass=2.5, freq=6, sport=True))
    return v


# ------------------------------------------------------------------ tank

def tank():
    v = Vehicle('Tank', '07_Tank', 'Car/Carinfo/07_Tank', 120)
    olive, tan, dk = '#606C38', '#DDA15E', '#283618'
    lt = shade(olive, 1.3)
    wy, wr = -0.62, 0.28
    xs = [-1.9, -0.95, 0.0, 0.95, 1.9]
    v.add('Track', [poly(rrect(-2.4, -0.98, 2.4, -0.26, 0.36, 8), '#3D405B'),
                    poly(rrect(-2.28, -0.86, 2.28, -0.38, 0.24, 8), '#4A4E69', None)] +
          [line([(x, -0.98), (x, -0.9)], 5, BLACK) for x in [i * 0.24 - 2.16 for i in range(19)]], 2, BEHIND + 2)
    v.add('Sprocket', [circ((-2.15, -0.5), 0.2, DARK), circ((-2.15, -0.5), 0.08, STEEL)], 1, WHEEL + 1)
    v.add('Idler', [circ((2.15, -0.5), 0.2, DARK), circ((2.15, -0.5), 0.08, STEEL)], 1, WHEEL + 1)
    v.add('HullLower', poly([(-2.55, -0.3), (2.55, -0.3), (2.85, 0.05), (2.55, 0.12), (-2.6, 0.12), (-2.75, -0.05)], olive), 2, PANEL)
    v.add('HullUpper', [poly([(-2.5, 0.12), (2.55, 0.12), (2.2, 0.38), (-2.3, 0.38)], lt)], 2, PANEL + 1)
    v.add('SkirtFront', poly([(0.1, -0.35), (2.6, -0.35), (2.75, -0.2), (2.6, -0.1), (0.1, -0.1)], olive), 1, TRIM)
    v.add('SkirtRear', poly([(-2.6, -0.35), (0.08, -0.35), (0.08, -0.1), (-2.6, -0.1), (-2.72, -0.22)], olive), 1, TRIM)
    v.add('Turret', [poly([(-1.2, 0.38), (0.95, 0.38), (1.25, 0.6), (0.95, 0.98), (-0.9, 0.98), (-1.35, 0.7)], olive),
                     line([(-1.0, 0.6), (1.0, 0.6)], 4, lt)], 'special', TRIM + 1)
    v.add('Mantlet', poly(rrect(1.05, 0.52, 1.45, 0.8, 0.06), dk), 'special', TRIM + 2)
    v.add('Barrel', [caps((1.35, 0.66), (3.45, 0.66), 0.075, olive), poly(rrect(3.2, 0.56, 3.55, 0.76, 0.04), dk)], 'special', TRIM + 1)
    v.add('Hatch', poly([(-0.55, 0.98), (0.05, 0.98), (0.0, 1.06), (-0.5, 1.06)], dk), 0, TRIM + 2)
    v.add('Antenna', [line([(-0.85, 0.98), (-1.25, 1.9)], 3, BLACK)], 0, TRIM)
    v.add('Periscope', poly(rrect(0.3, 0.98, 0.5, 1.12, 0.03), dk), 0, TRIM)
    v.add('Star', poly([(-0.25 + 0.12 * math.cos(math.radians(90 + 36 * i)) * (1 if i % 2 == 0 else 0.45),
                         0.68 + 0.12 * math.sin(math.radians(90 + 36 * i)) * (1 if i % 2 == 0 else 0.45)) for i in range(10)],
                       WHITE, None), 0, TRIM + 3)
    v.add('JerryCan', poly(rrect(-2.3, 0.38, -2.0, 0.62, 0.03), tan), 0, TRIM)
    v.add('Toolbox', poly(rrect(-1.9, 0.38, -1.4, 0.55, 0.03), dk), 1, TRIM)
    v.add('Shovel', [line([(1.3, 0.24), (2.05, 0.24)], 5, '#BC6C25'), poly([(2.05, 0.18), (2.3, 0.18), (2.3, 0.3), (2.05, 0.3)], STEEL)], 0, TRIM + 2)
    v.add('Headlight', circ((2.55, 0.2), 0.07, HEAD, INK, 2), 0, TRIM + 2)
    v.add('Exhaust', caps((-2.75, 0.2), (-2.45, 0.2), 0.06, STEEL), 1, TRIM)
    v.add('Rivets', [circ((x, 0.25), 0.025, dk, None) for x in [-2.0 + 0.5 * i for i in range(9)]], 2, PANEL + 2)
    v.add('Camo', [poly([(-1.8, -0.2), (-1.2, -0.25), (-1.0, 0.0), (-1.6, 0.05)], tan, None),
                   poly([(0.6, -0.2), (1.3, -0.22), (1.5, 0.02), (0.8, 0.06)], tan, None)], 1, PANEL + 1)
    v.add('TurretCamo', poly([(-0.7, 0.45), (-0.2, 0.42), (0.0, 0.55), (-0.5, 0.58)], tan, None), 'special', TRIM + 2)
    v.add('Mudguard', poly([(2.45, -0.12), (2.85, -0.12), (2.8, -0.02), (2.45, -0.02)], dk), 0, TRIM)
    v.add('Seat', poly(rrect(-0.5, 0.6, 0.05, 0.68, 0.02), DARK), 2, BEHIND - 1)
    v.body = [(-2.55, -0.3), (2.55, -0.3), (2.85, 0.05), (2.55, 0.38), (0.6, 0.38), (0.6, 0.0), (-0.75, 0.0),
              (-0.75, 0.38), (-2.3, 0.38), (-2.75, -0.05)]
    v.chair = [('Seat', -0.5, 0.55, 0.05, 0.65), ('SeatRest', -0.6, 0.65, -0.48, 1.1)]
    v.walls = [('HatchWall', 0.15, 0.9, 0.28, 1.5)]
    v.outcar = (-0.7, 0.4, 0.35, 1.9)
    v.spawn = (-0.25, 0.7)
    v.arrow = (0.1, 2.1)
    v.com = (0, -0.55)
    v.exhaust = (-2.8, 0.2)
    v.friction = 0.8
    v.wheels = [Wheel(f'RoadWheel{i + 1}', x, wy, wr, 8, 5, 0.8, 'track', 1.5) for i, x in enumerate(xs)]
    return v


# ------------------------------------------------------------------ smoke

def write_smoke():
    doc = {'name': 'ExhaustSmoke', 'components': [{
        'type': 'ParticleSystem', 'looping': True, 'duration': 1, 'rateOverTime': 28,
        'simulationSpace': 'World', 'sortingLayerName': 'Player', 'sortingOrder': -20,
        'startLifetime': [0.5, 0.9], 'startSize': [0.12, 0.22], 'startSpeed': [1.2, 2.2],
        'shape': 'Cone', 'shapeAngle': 12, 'drag': 1.5, 'gravityModifier': -0.06,
        'startColor': '#C9CED6', 'startColor2': '#8D99AE', 'randomBetweenColors': True,
        'colorOverLifetime': [{'t': 0, 'color': '#FFFFFFB0'}, {'t': 1, 'color': '#FFFFFF00'}],
        'sizeOverLifetime': [0.7, 2.6]}]}
    path = os.path.join(TEMPLATES, 'Parts', 'ExhaustSmoke.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')


# ------------------------------------------------------------------ test scenes

SCENES = os.path.join(ROOT, 'resources', 'scenes')
ORDER = ['01_Standart', '02_SUV', '03_MotorBike', '04_JeepCar', '05_MonterStruck', '06_SportCar',
         '07_Tank', '08_SuperMotor', '09_OptimusCar', '10_DarkCar']


def write_wall_sprite():
    w, h = 1.2, 2.4
    shapes = [poly(rrect(-w / 2, 0, w / 2, h, 0.04), '#B5651D')]
    for row in range(6):
        y = row * 0.4
        off = 0 if row % 2 == 0 else 0.3
        shapes.append(line([(-w / 2, y), (w / 2, y)], 3, '#7F4F24'))
        for x in [-0.6 + off + 0.6 * i for i in range(3)]:
            if -w / 2 < x < w / 2:
                shapes.append(line([(x, y), (x, y + 0.4)], 3, '#7F4F24'))
    shapes.append(line(rrect(-w / 2, 0, w / 2, h, 0.04), 6, INK, True))
    write_sprite('Scenery/BrickWall', shapes, 0, 0)


def ground(name, x, y, width):
    return {'name': name, 'layer': 'Ground', 'position': [x, y], 'scale': [width / 10, 1],
            'components': [{'type': 'SpriteRenderer', 'sprite': 'Ground'},
                           {'type': 'BoxCollider2D', 'size': [10, 2], 'offset': [0, -1], 'friction': 0.8}]}


def label(text, x, y):
    return {'name': 'Label ' + text, 'position': [x, y],
            'components': [{'type': 'TextRenderer', 'text': text, 'fontSize': 0.8, 'color': '#F8F9FA',
                            'sortingLayerName': 'UI'}]}


def write_scene(name, objects):
    with open(os.path.join(SCENES, name + '.json'), 'w') as f:
        json.dump({'objects': objects}, f, indent=1)
        f.write('\n')


def write_gallery(names):
    objs = [{'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, -1.5],
             'components': [{'type': 'Camera', 'orthographicSize': 16.5, 'backgroundColor': '#8FD3F4'}]}]
    rows = [(2.0, ORDER[:5]), (-11.5, ORDER[5:])]
    gap = 1.6
    for gy, row in rows:
        objs.append(dict(ground('Ground %g' % gy, 0, gy, 60), scale=[6, 3 if gy < 0 else 1.6]))
        total = sum(extent_of[f][1] - extent_of[f][0] for f in row) + gap * (len(row) - 1)
        x = -total / 2
        for file in row:
            lo, hi = extent_of[file]
            cx = x - lo
            objs.append({'template': 'Car/CarPrebs/' + file, 'name': names[file], 'position': [round(cx, 3), gy + lift_of[file]]})
            objs.append(label(names[file], round((x + (hi - lo) / 2), 3), gy - 1.2))
            x += hi - lo + gap
    write_scene('VehicleGallery', objs)


def write_crash():
    objs = [{'name': 'Main Camera', 'tag': 'MainCamera', 'position': [11, 3.4],
             'components': [{'type': 'Camera', 'orthographicSize': 5.5, 'backgroundColor': '#8FD3F4'}]},
            {'name': 'GameManager', 'components': [{'type': 'GameManager'}]},
            dict(ground('Ground', 0, 0, 90), scale=[9, 2]),
            {'name': 'Wall', 'tag': 'WALL', 'layer': 'Obstacle', 'position': [16, 0],
             'components': [{'type': 'SpriteRenderer', 'sprite': 'vehicles/Scenery/BrickWall'},
                            {'type': 'BoxCollider2D', 'size': [1.2, 2.4], 'offset': [0, 1.2]}]},
            {'name': 'PreCrashZone', 'tag': 'OUTCAR2', 'position': [9, 3],
             'components': [{'type': 'BoxCollider2D', 'size': [1, 6], 'isTrigger': True}]},
            {'name': 'Bridge', 'tag': 'Bridge', 'position': [-40, -8], 'components': [{'type': 'bridgeWall'}]},
            {'template': 'Car/CarPrebs/01_Standart', 'name': 'Car', 'position': [-22, lift_of['01_Standart']]},
            {'template': 'Player/Player', 'name': 'Player', 'position': [-22, 3]},
            {'name': 'Driver', 'components': [{'type': 'VehicleTestDrive', 'Car': 'Car', 'Player': 'Player'}]}]
    write_scene('VehicleCrash', objs)


lift_of = {}
names_of = {}
extent_of = {}


def main():
    if os.path.isdir(SPRITES):
        shutil.rmtree(SPRITES)
    os.makedirs(TEMPLATES, exist_ok=True)
    for make in (standart, suv, motorbike, jeep, monster, sport, tank, supermotor, optimus, dark):
        v = make()
        build(v)
        lift_of[v.file] = max(w.r - w.y for w in v.wheels)
        xs = [q[0] for p in v.parts for sh in p.shapes for q in shape_points(sh)]
        extent_of[v.file] = (min(xs), max(xs))
        names_of[v.file] = v.name
    write_smoke()
    write_wall_sprite()
    write_gallery(names_of)
    write_crash()


if __name__ == '__main__':
    main()
