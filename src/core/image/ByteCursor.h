#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

// Writes numbers little-endian and byte groups first byte first into a fixed span of bytes, and
// sums every byte it writes. Shifts, not memory copies, decide the byte order, so the host's does
// not matter. Stepping past the span throws instead of writing outside it.
class ByteWriter
{
public:
    ByteWriter(char *data, int size, int position) : m_data(data), m_size(size), m_position(position) {}

    template <class T> void operator()(T value)
    {
        static_assert(std::is_integral_v<T>, "numbers only");
        using Unsigned = std::make_unsigned_t<T>;
        const auto bits = static_cast<Unsigned>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            putByte(static_cast<quint8>(bits >> (8 * i)));
    }

    template <class T, std::size_t N> void operator()(const std::array<T, N> &values)
    {
        for (const T &value : values)
            (*this)(value);
    }

    void zeros(int count)
    {
        for (int i = 0; i < count; ++i)
            putByte(0);
    }

    int position() const { return m_position; }
    quint32 sum() const { return m_sum; }

private:
    void putByte(quint8 byte)
    {
        if (m_position < 0 || m_position >= m_size)
            throw std::out_of_range("image write outside its buffer");
        m_data[m_position++] = static_cast<char>(byte);
        m_sum += byte;
    }

    char *m_data;
    int m_size;
    int m_position;
    quint32 m_sum = 0;
};

// The reverse of ByteWriter, over bytes that are known to be long enough.
class ByteReader
{
public:
    ByteReader(const char *data, int size, int position) : m_data(data), m_size(size), m_position(position) {}

    template <class T> void operator()(T &value)
    {
        static_assert(std::is_integral_v<T>, "numbers only");
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<Unsigned>(static_cast<Unsigned>(takeByte()) << (8 * i));
        value = static_cast<T>(bits);
    }

    template <class T, std::size_t N> void operator()(std::array<T, N> &values)
    {
        for (T &value : values)
            (*this)(value);
    }

    int position() const { return m_position; }

private:
    quint8 takeByte()
    {
        if (m_position < 0 || m_position >= m_size)
            throw std::out_of_range("image read outside its bytes");
        return static_cast<quint8>(m_data[m_position++]);
    }

    const char *m_data;
    int m_size;
    int m_position;
};
