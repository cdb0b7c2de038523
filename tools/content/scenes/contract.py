"""A level's contract: the runs its script names as ones that reach each road-map step (and the
goal). make_scenes.py writes every level's contract into resources/scenes/level_contracts.json,
where the level tuner and the tests read it; they check the rest of the contract (no input
earns nothing, the gas alone never reaches the last step, no run pays more than three good
runs, the gold curve) on every level alike.

A witness names a tuner style (see docs/levels.md), a vehicle id, and optionally the seed (1)
and whether the level's preview was seen (True); so does a top earner. After a level changes,
`wreckride-tune --propose` prints its contract as a full sweep measured it."""

STEPS = (0, 1, 2, 3)  # 0 is the level goal


def witness(step, style, vehicle, seed=1, preview_seen=True):
    """A run that reaches road-map step `step` (0: the level goal)."""
    if step not in STEPS:
        raise ValueError("witness step %r: expected 0 (the goal) to 3" % (step,))
    return {"step": step, "style": style, "vehicle": vehicle, "seed": seed, "preview_seen": preview_seen}


def top_earner(style, vehicle, seed=1, preview_seen=True):
    """The best-paying run the tuner found on the level: the tests keep it within three good
    runs' gold."""
    return {"style": style, "vehicle": vehicle, "seed": seed, "preview_seen": preview_seen}


def contract(*witnesses, earners=()):
    """The level's contract: its witnesses, in step order, and its best-paying runs."""
    return {"witnesses": sorted(witnesses, key=lambda w: w["step"]), "earners": list(earners)}
