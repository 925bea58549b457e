"""Repacks an sdist (.tar.gz) so that the same files give the same bytes: members in sorted
order, every time SOURCE_DATE_EPOCH (else 0), owners root with no names, modes 644 or 755, and
no time or name in the gzip header. setuptools stamps the time of the build into the archive."""
import gzip
import io
import os
import tarfile


def _normalised(member: tarfile.TarInfo, epoch: int) -> tarfile.TarInfo:
    member.mtime = epoch
    member.uid = member.gid = 0
    member.uname = member.gname = ''
    member.mode = 0o755 if member.isdir() or member.mode & 0o111 else 0o644
    member.pax_headers = {}
    return member


def repack(path: str) -> None:
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '0'))
    with tarfile.open(path, 'r:gz') as archive:
        members = sorted(archive.getmembers(), key=lambda member: member.name)
        contents = {member.name: archive.extractfile(member).read() for member in members if member.isfile()}
    packed = io.BytesIO()
    with tarfile.open(fileobj=packed, mode='w', format=tarfile.PAX_FORMAT) as archive:
        for member in members:
            member = _normalised(member, epoch)
            data = contents.get(member.name)
            archive.addfile(member, io.BytesIO(data) if data is not None else None)
    with open(path, 'wb') as output:
        with gzip.GzipFile(filename='', mode='wb', fileobj=output, mtime=0, compresslevel=9) as compressed:
            compressed.write(packed.getvalue())
