"""The build backend of `pip install .`: the project's own CMake build, the module's target only.

Debian 12 has no backend that drives CMake (no scikit-build-core), and PyPI is not to be relied
on, so this one is in the tree (pyproject.toml's backend-path) and uses the standard library
alone: it configures the project without the window, the page, the tests and the benchmark,
builds the target torvanel_python for the interpreter that runs it, installs the component
"python" (the module and its stubs) and packs that as a wheel. The sources are listed once, in
the CMake files.
"""

import base64
import hashlib
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig
import tarfile
import tempfile
import tomllib
import zipfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]


def _project():
    with open(SOURCE / "pyproject.toml", "rb") as f:
        project = tomllib.load(f)["project"]
    # The version is the CMake project's, written once.
    cmake = (SOURCE / "CMakeLists.txt").read_text()
    project["version"] = re.search(r"project\(\w+ VERSION ([\d.]+)", cmake).group(1)
    return project


def _tag():
    version = f"cp{sys.version_info.major}{sys.version_info.minor}"
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return f"{version}-{version}-{platform}"


def _metadata(project):
    lines = [
        "Metadata-Version: 2.1",
        f"Name: {project['name']}",
        f"Version: {project['version']}",
        f"Summary: {project.get('description', '')}",
        f"Requires-Python: {project.get('requires-python', '>=3')}",
    ]
    license_ = project.get("license", {}).get("text")
    if license_:
        lines.append(f"License: {license_}")
    return "\n".join(lines) + "\n"


def _dist_info(project):
    return f"{project['name']}-{project['version']}.dist-info"


def _write_dist_info(directory, project):
    info = pathlib.Path(directory) / _dist_info(project)
    info.mkdir(parents=True, exist_ok=True)
    (info / "METADATA").write_text(_metadata(project))
    (info / "WHEEL").write_text(
        f"Wheel-Version: 1.0\nGenerator: torvanel_construction\nRoot-Is-Purelib: false\n"
        f"Tag: {_tag()}\n"
    )
    return info


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    return _write_dist_info(metadata_directory, _project()).name


def _build(staging):
    """The module and its stubs, built and installed into staging."""
    build = pathlib.Path(tempfile.mkdtemp(prefix="torvanel-wheel-"))
    try:
        generator = ["-G", "Ninja"] if shutil.which("ninja") else []
        options = {
            "CMAKE_BUILD_TYPE": "Release",
            "TORVANEL_PYTHON": "ON",
            "TORVANEL_WINDOW": "OFF",
            "TORVANEL_WEB": "OFF",
            "TORVANEL_TESTS": "OFF",
            "TORVANEL_BENCH": "OFF",
            "Python_EXECUTABLE": sys.executable,
        }
        configure = ["cmake", "-S", str(SOURCE), "-B", str(build), *generator]
        configure += [f"-D{name}={value}" for name, value in options.items()]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(8, os.cpu_count() or 1)))
        for command in (
            configure,
            ["cmake", "--build", str(build), "--target", "torvanel_python", "-j", jobs],
            ["cmake", "--install", str(build), "--component", "python", "--prefix", str(staging)],
        ):
            subprocess.run(command, check=True, stdout=sys.stderr)
    finally:
        shutil.rmtree(build, ignore_errors=True)


def _record_line(path, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{path},sha256={digest},{len(data)}"


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    project = _project()
    name = f"{project['name']}-{project['version']}-{_tag()}.whl"
    with tempfile.TemporaryDirectory(prefix="torvanel-staging-") as staging:
        _build(staging)
        info = _write_dist_info(staging, project)
        files = sorted(p for p in pathlib.Path(staging).rglob("*") if p.is_file())
        record = f"{info.name}/RECORD"
        lines = []
        with zipfile.ZipFile(pathlib.Path(wheel_directory) / name, "w", zipfile.ZIP_DEFLATED) as wheel:
            for path in files:
                relative = path.relative_to(staging).as_posix()
                data = path.read_bytes()
                wheel.writestr(relative, data)
                lines.append(_record_line(relative, data))
            lines.append(f"{record},,")
            wheel.writestr(record, "\n".join(lines) + "\n")
    return name


def build_sdist(sdist_directory, config_settings=None):
    project = _project()
    base = f"{project['name']}-{project['version']}"
    files = subprocess.run(
        ["git", "-C", str(SOURCE), "ls-files", "-z"], capture_output=True, check=True
    ).stdout.decode().split("\0")
    name = f"{base}.tar.gz"
    with tarfile.open(pathlib.Path(sdist_directory) / name, "w:gz", format=tarfile.PAX_FORMAT) as sdist:
        for relative in filter(None, files):
            if (SOURCE / relative).is_file():
                sdist.add(SOURCE / relative, arcname=f"{base}/{relative}")
        info = tarfile.TarInfo(f"{base}/PKG-INFO")
        data = _metadata(project).encode()
        info.size = len(data)
        sdist.addfile(info, io.BytesIO(data))
    return name
