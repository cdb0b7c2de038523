"""Where the content generators write: the repository's resources/ folder, or the folder
given with --out (the generator test writes into a temporary folder and compares)."""
import argparse
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def resources_dir(description):
    """Parses the command line of a generator and returns the resources folder to write into."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument('--out', default=os.path.join(REPO, 'resources'),
                        help='resources folder to write into (default: the repository\'s)')
    return os.path.abspath(parser.parse_args().out)


def source_resources():
    """The repository's own resources folder, for generators that read hand-made sources."""
    return os.path.join(REPO, 'resources')
