#!/usr/bin/perl
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Writes the upstream tarball of one upstream version: DIR/NAME and all
# under it, as NAME/..., in the POSIX ustar format, compressed by xz -9 in
# one thread. Its bytes depend on the tree alone, never on the tar of the
# release that makes it (GNU tar 1.34 and 1.35 write a file's device
# numbers differently), so that Debian 12 and 13 make the same tarball:
# names sorted bytewise, each directory before what it holds; every time
# MTIME; owner and group root (0); modes 0755 for directories and for files
# that anyone may run, 0644 for the others. Only files, directories and
# symbolic links; anything else stops it.
#   usage: scripts/orig-tarball.pl DIR NAME MTIME OUT
use strict;
use warnings;
use Fcntl ':mode';

my ($dir, $name, $mtime, $out) = @ARGV;
die "usage: $0 DIR NAME MTIME OUT\n" unless defined $out && @ARGV == 4 && $mtime =~ /^[0-9]+$/;
my $record = 10240;  # tar's 20 blocks of 512
my $written = 0;

open(STDOUT, '>', $out) or die "$0: $out: $!\n";
open(my $tar, '|-', 'xz', '-9', '-T1', '--stdout') or die "$0: xz: $!\n";
binmode $tar;

sub emit { print {$tar} $_[0] or die "$0: xz: $!\n"; $written += length $_[0]; }
sub octal { my ($value, $width) = @_; return sprintf('%0*o', $width - 1, $value) . "\0"; }

# ustar keeps a path of up to 100 bytes whole, or split at a slash into a
# prefix of up to 155 and a name of up to 100.
sub split_path {
    my ($path) = @_;
    return ('', $path) if length $path <= 100;
    for (my $at = rindex($path, '/'); $at > 0; $at = rindex($path, '/', $at - 1)) {
        return (substr($path, 0, $at), substr($path, $at + 1))
            if $at <= 155 && length($path) - $at - 1 <= 100;
    }
    die "$0: $path: too long a path for the ustar format\n";
}

sub header {
    my ($path, $type, $mode, $size, $link) = @_;
    my ($prefix, $base) = split_path($path);
    die "$0: $path: a link target longer than 100 bytes\n" if length $link > 100;
    my @fields = ($base, octal($mode, 8), octal(0, 8), octal(0, 8), octal($size, 12), octal($mtime, 12),
        ' ' x 8, $type, $link, "ustar\0", '00', 'root', 'root', octal(0, 8), octal(0, 8), $prefix, '');
    my $format = 'a100 a8 a8 a8 a12 a12 a8 a1 a100 a6 a2 a32 a32 a8 a8 a155 a12';
    my $block = pack($format, @fields);
    $fields[6] = sprintf("%06o\0 ", unpack('%32C*', $block));
    emit(pack($format, @fields));
}

sub pack_tree {
    my ($path, $member) = @_;
    my @stat = lstat $path or die "$0: $path: $!\n";
    my $mode = $stat[2];
    if (S_ISDIR($mode)) {
        header("$member/", '5', 0755, 0, '');
        opendir(my $handle, $path) or die "$0: $path: $!\n";
        my @names = sort grep { $_ ne '.' && $_ ne '..' } readdir $handle;
        closedir $handle;
        pack_tree("$path/$_", "$member/$_") for @names;
    } elsif (S_ISLNK($mode)) {
        header($member, '2', 0777, 0, readlink($path) // die "$0: $path: $!\n");
    } elsif (S_ISREG($mode)) {
        header($member, '0', ($mode & 0111) ? 0755 : 0644, $stat[7], '');
        open(my $file, '<:raw', $path) or die "$0: $path: $!\n";
        my $content = do { local $/; <$file> } // '';
        close $file;
        die "$0: $path changed while it was packed\n" if length $content != $stat[7];
        emit($content . "\0" x ((512 - length($content) % 512) % 512));
    } else {
        die "$0: $path: neither a file, a directory nor a symbolic link\n";
    }
}

pack_tree("$dir/$name", $name);
emit("\0" x 1024);  # the end: two empty blocks
emit("\0" x (($record - $written % $record) % $record));
close $tar or die "$0: xz failed\n";
