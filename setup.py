"""Builds the extension module diradez._diradez from the lists of sources that CMake reads
(rules/sources.txt, numbers/sources.txt, hmac/sources.txt, python/sources.txt), writes the
package's types from the built module, and makes the sdist reproducible. The version is the
project's one version, in CMakeLists.txt. The module loads the system's libcrypto (OpenSSL) when
mask's stand-ins first need it."""
import os
import re
import subprocess
import sys
from pathlib import Path

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
from pybind11.setup_helpers import build_ext as pybind11_build_ext
from setuptools import setup
from setuptools.command.sdist import sdist

sys.path.insert(0, 'python')
from repack_sdist import repack  # noqa: E402 (beside the package's sources)

# The folders and their lists of sources, relative to the tree's root as setuptools wants them.
SOURCE_LISTS = [('rules', 'sources.txt'), ('numbers', 'sources.txt'), ('hmac', 'sources.txt'),
                ('python', 'sources.txt')]


def sources() -> list[str]:
    return [f'{folder}/{name}' for folder, listing in SOURCE_LISTS
            for name in Path(folder, listing).read_text(encoding='utf-8').split()]


def version() -> str:
    text = Path('CMakeLists.txt').read_text(encoding='utf-8')
    return re.search(r'project\(diradez VERSION ([0-9.]+)', text).group(1)


class build_ext(pybind11_build_ext):
    """Builds the module, then writes the package's __init__.pyi from it."""

    def run(self) -> None:
        super().run()
        package = Path(self.build_lib, 'diradez')
        environment = dict(os.environ, PYTHONPATH=os.path.abspath(self.build_lib))
        subprocess.run([sys.executable, '-P', 'python/write_types.py', 'python/diradez/__init__.pyi.in',
                        str(package / '__init__.pyi')], env=environment, check=True)


class reproducible_sdist(sdist):
    """The sdist, repacked so that the same sources give the same bytes."""

    def run(self) -> None:
        super().run()
        for archive in self.archive_files:
            repack(archive)


# Two compilers at most: the machines that build this are shared.
ParallelCompile('DIRADEZ_BUILD_JOBS', default=2).install()

setup(
    version=version(),
    package_dir={'': 'python'},
    packages=['diradez'],
    package_data={'diradez': ['py.typed']},
    include_package_data=False,
    ext_modules=[Pybind11Extension(
        'diradez._diradez',
        sources(),
        include_dirs=['rules/include', 'numbers/include', 'hmac/include'],
        cxx_std=20,
        # The build's folder (a temporary one for a wheel made from the sdist) stays out of the module.
        extra_compile_args=[f'-ffile-prefix-map={os.getcwd()}=.'],
    )],
    cmdclass={'build_ext': build_ext, 'sdist': reproducible_sdist},
    zip_safe=False,
)
